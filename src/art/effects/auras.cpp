/*
 * Paints looping auras round a fighter, and one short ignition burst. The Aura constants give
 * palette, width and counts, and paintAura, instantiated for each of them, turns them into a
 * picture for a Moment. It lays down the veils first and the bolts last, so later parts lie over
 * earlier ones. Veils, wisps, coils and bolts take their places from rim, which ties them to one
 * outline. Nothing is kept between pictures: the time and the picture number decide everything.
 */
#include "art/effects/catalogue.h"
#include "art/effects/shapes.h"
#include "moves/sprites.h"

// An aura stands in front of its fighter, so it keeps to the figure's outline and leaves the middle nearly clear.

namespace art::effects {
namespace {

constexpr double feet = 66;

/// One of the things that rise in an aura.
struct Mote {
  Vec2 at;
  double size;  ///< Grows from 0 to 1 and shrinks again.
  double spin;
};

struct Aura {
  Palette palette;
  double width = 52;
  int wisps = 6;
  int coils = 0;
  int bolts = 0;
  bool sunDisc = false;
  // Called without a null check, so an aura has to name one.
  void (*mote)(cairo_t*, const Mote&, const Palette&);
};

void streak(cairo_t* cr, const Mote& mote, const Palette& palette) {
  shard(cr, mote.at + Vec2{0, 22 * mote.size}, mote.at, 2.2 * mote.size);
  fillLit(cr, palette);
}

void twinkle(cairo_t* cr, const Mote& mote, const Palette& palette) {
  glint(cr, mote.at, 7 * mote.size);
  fillLit(cr, palette);
}

void leaf(cairo_t* cr, const Mote& mote, const Palette& palette) {
  const double radius = 8 * mote.size;
  crescent(cr, {.radii = {radius, radius * 0.4}, .from = 0.05, .to = 0.45, .centre = mote.at, .tilt = mote.spin},
           5.5 * mote.size, 0.4);
  fillOutlined(cr, palette.bright, 0.7, palette.deep);
}

void stone(cairo_t* cr, const Mote& mote, const Palette& palette) {
  const auto corner = [&](double turn, double radius) { return mote.at + polar(mote.spin + turn, radius * mote.size); };
  polygon(cr, {corner(0, 7), corner(0.2, 5), corner(0.42, 7), corner(0.6, 5), corner(0.8, 6)});
  fillOutlined(cr, rgb(0x3a3342), 0.9, palette.bright);
  polygon(cr, {corner(0, 7), corner(0.2, 5), mote.at, corner(0.8, 6)});
  fill(cr, rgb(0x7a7288));
}

// Takes the palette to fit Aura::mote but burns in the fire colours, so smoulder gets the same
// embers as sun despite its night palette.
void ember(cairo_t* cr, const Mote& mote, const Palette& /*palette*/) {
  tongue(cr, mote.at, mote.at + Vec2{0, -13 * mote.size}, 5.5 * mote.size, mote.spin);
  fillOutlined(cr, fire.bright, 1, mix(fire.body, fire.deep, 0.4));
}

void droplet(cairo_t* cr, const Mote& mote, const Palette& palette) {
  circle(cr, mote.at, 4 * mote.size);
  fillOutlined(cr, palette.body, 1, palette.bright);
  circle(cr, mote.at - Vec2{1.2, 1.2} * mote.size, 1.4 * mote.size);
  fill(cr, white);
}

/// The aura's outline on one side, from the feet (0) to above the head (1).
Vec2 rim(const Aura& aura, double side, double height) {
  // Starting at 0.24 keeps the outline open at the feet, while height 1 brings it to a point.
  // Height 0.5 gives y = 66 - 154 * 0.5 = -11.
  return {side * aura.width * swell(mix(0.24, 1, height)), mix(feet, -88, height)};
}

/// Adds the outline, `inset` inside the rim, with billows that climb it.
void billowingRim(cairo_t* cr, const Aura& aura, double inset, double time) {
  constexpr int steps = 56;
  cairo_new_sub_path(cr);
  // Walks from the left foot over the top to the right foot: i = -56 is height 0 on the left, 0 is
  // the top, and 56 is height 0 on the right. The curve after the loop closes the outline under
  // the feet.
  for (int i = -steps; i <= steps; ++i) {
    const double side = i < 0 ? -1 : 1;
    const double height = 1 - std::abs(i) / double{steps};
    // A fixed phase sits higher as time grows, which makes the billows climb. Time counts in whole
    // cycles, two to a loop, so the last picture leads back into the first.
    const double phase = height * 4 - 2 * time + side * 0.2 + inset * 0.012;
    const double strength = swell(height) * (1 + 0.3 * wave(height * 1.3 - time));
    const double lick = (1 - swell(cycle(phase))) * strength;
    const Vec2 point = rim(aura, side, height);
    // The inset narrows the outline here and lowers its top below: 13 drops the top by 26 units
    // but leaves the feet in place. A negative inset widens it.
    const double across = std::abs(point.x) * (1 - inset * swell(mix(0.05, 0.8, height)) / aura.width);
    const double sway = 7 * height * height * wave(height - time);
    cairo_line_to(cr, side * (across + 9 * lick) + sway, point.y + inset * 2 * height * height - 20 * lick * lick);
  }
  cairo_curve_to(cr, aura.width * 0.4, feet + 6, -aura.width * 0.4, feet + 6, rim(aura, -1, 0).x, feet);
}

/// Flat veils, each clearer than the one around it.
void sheath(cairo_t* cr, const Aura& aura, double time) {
  const Saved saved(cr);
  const Palette& palette = aura.palette;
  // This operator replaces what lies beneath instead of blending, so the middle ends at an alpha
  // of 0.14 although stronger veils were filled there before. It needs the order from outermost to
  // innermost, and it is why paintAura calls sheath before anything else.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  for (const auto& [inset, colour] : {std::pair{-2.5, mix(palette.body, palette.deep, 0.45).withAlpha(0.9)},
                                      {1, palette.bright.withAlpha(0.92)},
                                      {5, palette.body.withAlpha(0.45)},
                                      {13, palette.body.withAlpha(0.14)}}) {
    billowingRim(cr, aura, inset, time);
    fill(cr, colour);
  }
}

/// Wisps that peel off the rim.
void wisps(cairo_t* cr, const Aura& aura, double time) {
  const Palette& palette = aura.palette;
  for (const auto& [colour, share] : {Band{mix(palette.body, palette.deep, 0.3), 1}, Band{palette.bright, 0.45}}) {
    for (int i = 0; i < aura.wisps; ++i) {
      const double side = i % 2 * 2 - 1;
      // The golden turn spreads the ages, so the wisps do not peel off together. Their width is
      // nothing at both ends of a life, which hides the jump back to the rim.
      const double age = cycle(time + i * goldenTurn);
      const Vec2 root = rim(aura, side, 0.04 + 0.7 * i / aura.wisps) + Vec2{side * 14 * age, -34 * age};
      const auto line = [&](double along) {
        return root + Vec2{side * (9 * along + 3.5 * wave(along - age)), -40 * along};
      };
      ribbon(cr, line, aura.width * 0.16 * swell(age) * share, 0.3);
    }
    fill(cr, colour);
  }
}

void coils(cairo_t* cr, const Aura& aura, double time) {
  for (int i = 0; i < aura.coils; ++i) {
    // In one loop a coil climbs to where the next one began: with three coils, the first goes from
    // 0 to 1/3. The last vanishes at the top as a new one starts at the feet. With no coils this
    // division is never reached.
    const double height = (i + time) / aura.coils;
    const Vec2 edge = rim(aura, 1, height);
    const double turn = 0.25 + 0.16 * wave(height * 1.5);
    crescent(cr,
             {.radii = {edge.x + 10, 10}, .from = turn + 0.33, .to = turn - 0.33, .centre = {0, edge.y}, .tilt = -0.03},
             4 * swell(height), 0.7);
  }
  fill(cr, aura.palette.bright.withAlpha(0.75));
}

void sunDisc(cairo_t* cr, const Palette& palette, double time) {
  constexpr int rays = 14;
  constexpr Vec2 centre{0, -28};
  for (int i = 0; i < rays; ++i) {
    // The rays advance two places in a loop because odd ones are 9 units longer. One place would
    // put long on short and show a jump at the seam.
    const double turn = (i + 2 * time) / rays;
    const double size = progress(wave(turn), 0.7, 0.1);
    if (size > 0) shard(cr, centre + polar(turn, 50 + size * (i % 2 * 9 + 12)), centre + polar(turn, 49), 6 * size);
  }
  crescent(cr, {.radii = {45, 45}, .from = 0.36, .to = 1.14, .centre = centre}, 3);
  fillLit(cr, {palette.body, amber.body, amber.bright});
}

// The aura is a template argument because Effect::paint is a plain function pointer with no room
// for data.
template <const Aura& aura>
void paintAura(cairo_t* cr, Moment now) {
  sheath(cr, aura, now.time);
  {
    const Saved saved(cr);
    cairo_translate(cr, 0, feet);
    for (const double lag : {0.0, 0.5}) {
      shockwave(cr, {aura.width + 28, 11}, 16, aura.palette.bright.withAlpha(0.8), cycle(now.time + lag));
    }
  }
  wisps(cr, aura, now.time);
  coils(cr, aura, now.time);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_FAST);
  if (aura.sunDisc) sunDisc(cr, aura.palette, now.time);
  for (int i = 0; i < 8; ++i) {
    const double age = cycle(now.time + i * goldenTurn);
    // Odd and even motes take opposite sides, from 0.55 of the width outwards, to keep off the
    // fighter. For a width of 52 that is 28.6 units, less a sway of up to 4.
    const double x = (i % 2 * 2 - 1) * aura.width * mix(0.55, 1.35, noise(i, 4)) + 4 * wave(age + noise(i, 5));
    aura.mote(cr, {{x, 52 - i * 13 - 52 * age}, swell(age), age * 0.6 + noise(i, 6)}, aura.palette);
  }
  for (int i = 0; i < aura.bolts; ++i) {
    // Integer division holds a flash for three pictures, and i staggers the bolts: for i = 0,
    // pictures 3 to 5 give 5; for i = 1, pictures 2 to 4 give 6. Side, height and shape follow
    // from this number, so a held flash stays still.
    const int flash = (now.picture + i) / 3 % 8 * 5 + i;
    const double side = flash % 2 * 2 - 1;
    const double height = 0.6 * noise(flash, 7);
    lightning(cr, rim(aura, side * 1.25, height), rim(aura, side * mix(0.5, 1.5, noise(flash, 8)), height + 0.32),
              storm, flash);
  }
}

void paintIgnition(cairo_t* cr, Moment now) {
  shockwave(cr, {66, 76}, 10, amber.bright.withAlpha(0.8), now.time * 1.5);
  sparks(cr, {.count = 14, .from = 26, .to = 80, .width = 4, .seed = 21}, amber, now.time);
  for (int i = 0; i < 6; ++i) {
    glint(cr, polar(i / 6.0 + 0.05, 48) + Vec2{0, -24 * now.time},
          11 * swell(progress(now.time * 1.5 - noise(i) / 2, 0, 1)));
  }
  fillLit(cr, amber);
}

constexpr Palette breeze{gale.deep, rgb(0x5fdcd8), rgb(0xf0fffb)};
constexpr Palette magma{rgb(0x7a1a14), rgb(0xf0562a), rgb(0xffb347)};
constexpr Palette thunder{steel.deep, rgb(0x8c8cf5), rgb(0xf0f2ff)};
constexpr Palette night{ink, rgb(0x3b48c4), rgb(0xff9a4d)};

constexpr Aura plain{.palette = breeze, .wisps = 6, .coils = 3, .mote = streak};
constexpr Aura lantern{.palette = amber, .coils = 2, .mote = twinkle};
constexpr Aura grove{.palette = sap, .wisps = 6, .mote = leaf};
constexpr Aura quake{.palette = magma, .width = 62, .wisps = 8, .mote = stone};
constexpr Aura sun{.palette = fire, .wisps = 6, .sunDisc = true, .mote = ember};
constexpr Aura squall{.palette = storm, .wisps = 6, .coils = 3, .mote = droplet};
constexpr Aura tempest{.palette = thunder, .wisps = 6, .bolts = 3, .mote = streak};
constexpr Aura smoulder{.palette = night, .wisps = 8, .mote = ember};
constexpr Aura petals{.palette = blossom, .wisps = 4, .coils = 4, .mote = leaf};

// Has to hold the widest aura: quake, at a width of 62, throws stones out to 62 * 1.35 + 4 + 7 =
// 94.7 units.
constexpr Box auraBounds{-98, -116, 98, 80};

constexpr std::array effects{
    Effect{&moves::sChargeNormal, auraBounds, paintAura<plain>},
    Effect{&moves::sTKRCharge, auraBounds, paintAura<lantern>},
    Effect{&moves::sTKRPCharge, auraBounds, paintAura<grove>},
    Effect{&moves::sTKRLCharge, auraBounds, paintAura<quake>},
    Effect{&moves::sChargeGod, auraBounds, paintAura<sun>},
    Effect{&moves::sChargeBlue, auraBounds, paintAura<squall>},
    Effect{&moves::sChargeBlue2, auraBounds, paintAura<tempest>},
    Effect{&moves::ChargeBlueOrun, auraBounds, paintAura<smoulder>},
    Effect{&moves::sChargeRose, auraBounds, paintAura<petals>},
    Effect{&moves::sChargeSpark, around(84), paintIgnition},
};

}  // namespace

std::span<const Effect> auras() {
  return effects;
}

}  // namespace art::effects
