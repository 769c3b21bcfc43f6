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
  double width = 42;
  int flames = 12;
  int coils = 0;
  int bolts = 0;
  bool sunDisc = false;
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
  return {side * aura.width * swell(mix(0.2, 0.94, height)), mix(feet - 4, -66, height)};
}

void sheath(cairo_t* cr, const Aura& aura, double time) {
  const Saved saved(cr);
  const Palette& palette = aura.palette;
  // Two flat veils cost a fraction of a gradient, and suit the cel shading.
  for (const auto& [size, alpha] : {std::pair{1.16, 0.13}, {0.98, 0.2}, {0.78, 0.07}}) {
    const double breath = size + 0.03 * wave(2 * time + size);
    const auto at = [&](double side, double height) {
      const Vec2 point = rim(aura, side, height);
      return Vec2{point.x * breath, feet + (point.y - feet) * mix(1, breath, 0.5)};
    };
    blob(cr, {at(-1, 0), at(-1, 0.35), at(-1, 0.75), at(0, 1.1), at(1, 0.75), at(1, 0.35), at(1, 0), {0, feet + 3}});
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    fill(cr, palette.body.withAlpha(alpha));
  }
}

void flames(cairo_t* cr, const Aura& aura, double time) {
  const Palette& palette = aura.palette;
  for (const auto& [colour, share] :
       {Band{palette.body.withAlpha(0.66), 1}, Band{palette.bright.withAlpha(0.85), 0.45}}) {
    for (int i = 0; i < aura.flames; ++i) {
      const double side = i % 2 * 2 - 1;
      const double age = cycle(time + i * 0.382);
      const double start = 0.62 * i / aura.flames - 0.08 + 0.3 * age;
      const double length = mix(0.3, 0.42, noise(i, 1)) * mix(0.6, 1, swell(age));
      const auto line = [&](double along) {
        const double lick = 11 * along * along + 3.5 * wave(along - age) + 5 * noise(i, 2) - 4;
        return rim(aura, side, std::max(start, 0.0) + length * along) + Vec2{side * lick, 0};
      };
      ribbon(cr, line, aura.width * 0.27 * swell(age) * share, 0.3);
    }
    fill(cr, colour);
  }
}

void coils(cairo_t* cr, const Aura& aura, double time) {
  for (int i = 0; i < aura.coils; ++i) {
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
    const double turn = (i + 2 * time) / rays;
    const double size = progress(wave(turn), 0.7, 0.1);
    if (size > 0) shard(cr, centre + polar(turn, 50 + size * (i % 2 * 9 + 12)), centre + polar(turn, 49), 6 * size);
  }
  crescent(cr, {.radii = {45, 45}, .from = 0.36, .to = 1.14, .centre = centre}, 3);
  fillLit(cr, {palette.body, amber.body, amber.bright});
}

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
  flames(cr, aura, now.time);
  coils(cr, aura, now.time);
  if (aura.sunDisc) sunDisc(cr, aura.palette, now.time);
  for (int i = 0; i < 10; ++i) {
    const double age = cycle(now.time + noise(i, 3));
    const double x = (i % 2 * 2 - 1) * aura.width * mix(0.55, 1.35, noise(i, 4)) + 4 * wave(age + noise(i, 5));
    aura.mote(cr, {{x, 52 - i * 10 - 52 * age}, swell(age), age * 0.6 + noise(i, 6)}, aura.palette);
  }
  for (int i = 0; i < aura.bolts; ++i) {
    const int flash = (now.picture + i) / 3 % 8 * 5 + i;
    const double side = flash % 2 * 2 - 1;
    const double height = 0.6 * noise(flash, 7);
    lightning(cr, rim(aura, side * 1.25, height), rim(aura, side * mix(0.5, 1.5, noise(flash, 8)), height + 0.4), storm,
              flash);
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

constexpr Palette breeze{gale.deep, rgb(0x8fe9e0), rgb(0xf0fffb)};
constexpr Palette magma{rgb(0x7a1a14), rgb(0xf0562a), rgb(0xffb347)};
constexpr Palette thunder{steel.deep, rgb(0x8c8cf5), rgb(0xf0f2ff)};
constexpr Palette night{ink, rgb(0x3b48c4), rgb(0xff9a4d)};

constexpr Aura plain{.palette = breeze, .flames = 8, .coils = 3, .mote = streak};
constexpr Aura lantern{.palette = amber, .coils = 2, .mote = twinkle};
constexpr Aura grove{.palette = sap, .flames = 10, .mote = leaf};
constexpr Aura quake{.palette = magma, .width = 54, .flames = 14, .mote = stone};
constexpr Aura sun{.palette = fire, .flames = 10, .sunDisc = true, .mote = ember};
constexpr Aura squall{.palette = storm, .flames = 10, .coils = 3, .mote = droplet};
constexpr Aura tempest{.palette = thunder, .width = 45, .flames = 8, .bolts = 3, .mote = streak};
constexpr Aura smoulder{.palette = night, .width = 45, .flames = 14, .mote = ember};
constexpr Aura petals{.palette = blossom, .flames = 6, .coils = 4, .mote = leaf};

constexpr Box auraBounds{-86, -110, 86, 80};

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
