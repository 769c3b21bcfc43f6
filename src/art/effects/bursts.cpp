/*
 * Paints three bursts around the caster: a shell of force, a row of fire pillars and a bursting
 * boiler. They share one rhythm, because size comes from opening and decay from fading, which
 * depend on time alone; details that should flicker are seeded with the picture number instead.
 * The first picture is special for the nova and the bomb, which show a flash there and hold back
 * their main body.
 */
#include "art/effects/catalogue.h"
#include "art/effects/shapes.h"
#include "moves/sprites.h"

// A burst hits from its first picture to its last but one, so it opens at once and stays wide until late.

namespace art::effects {
namespace {

constexpr double ground = -10;
constexpr Vec2 caster{0, -78};

// The first picture is already 0.55 of full size, which is reached at time 0.25.
double opening(double time) {
  return mix(0.55, 1, easeOut(progress(time, 0, 0.25)));
}

// Stays at 0 until time 0.6 and reaches 1 at 0.96, so time 0.78 gives 0.5.
double fading(double time) {
  return progress(time, 0.6, 0.96);
}

void groundRing(cairo_t* cr, const Palette& palette, double time) {
  const Saved saved(cr);
  cairo_translate(cr, 0, ground);
  shockwave(cr, {120, 14}, 40, palette.bright, time * 1.6);
}

void openingFlash(cairo_t* cr, const Palette& palette, Moment now) {
  if (now.picture > 0) return;
  fillHot(cr, palette, [&](double share) {
    const double size = mix(share, 1, 0.55);
    star(cr, caster, {.points = 12, .inner = 30 * size, .outer = 98 * size, .turn = 0.25, .ragged = 0.6});
  });
}

/// A shell of force, hot at its flaming rim and clear enough inside to show the caster.
void shell(cairo_t* cr, double size, double left, Moment now) {
  const Saved saved(cr);
  cairo_translate(cr, caster.x, caster.y);
  cairo_scale(cr, size, size * 0.86);
  // A smaller shape replaces the larger one beneath instead of blending with it, so the order has
  // to run from the outside in.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  const auto corona = [&](double inner, double outer, Colour colour) {
    star(cr, {},
         {.points = 22, .inner = inner, .outer = outer, .turn = now.time * 0.3, .ragged = 0.8, .seed = now.picture});
    fill(cr, colour);
  };
  corona(96, 96 + 34 * left, mix(fire.body, amber.deep, 0.4));
  corona(96 - 2 * left, 96 + 25 * left, amber.body);
  corona(96 - 7 * left, 96 + 10 * left, white);
  for (const auto& [depth, colour] : {std::pair{12, amber.bright.withAlpha(0.8 * left)},
                                      {20, amber.bright.withAlpha(0.45 * left)},
                                      {34, white.withAlpha(0.14 * left)}}) {
    // These circles grow as the burst fades, the last from radius 63 to 97. With left at 0 their
    // colours are fully clear and they cover the coronas, by then shrunk to 96, so the shell wipes
    // itself out.
    circle(cr, {}, 97 - depth * left);
    fill(cr, colour);
  }
}

void paintNova(cairo_t* cr, Moment now) {
  const double size = opening(now.time) + 0.04 * now.time;
  const double left = 1 - fading(now.time);
  // Has to come before the rest, since shell replaces whatever it covers.
  if (now.picture > 0) shell(cr, size, left, now);
  groundRing(cr, amber, now.time);
  for (int i = 0; i < 14; ++i) {
    const Vec2 way = polar((i + noise(i, now.picture) * 0.8) / 14, size);
    // Flattened by the same 0.86 as the shell, so that the spikes keep to its rim.
    const Vec2 out{way.x, way.y * 0.86};
    shard(cr, caster + out * mix(78, mix(42, 62, noise(i, now.picture + 20)), left), caster + out * 92, 5 * left);
  }
  fill(cr, white);
  for (int i = 0; i < 2 && now.picture > 0; ++i) {
    const double turn = i / 2.0 + now.picture * 0.13;
    const Arc orbit{
        .radii = Vec2{122, 62} * size, .from = turn, .to = turn + 0.3, .centre = caster, .tilt = i * 0.12 - 0.06};
    crescent(cr, orbit, 6 * left, 0.75);
  }
  fillLit(cr, amber);
  openingFlash(cr, amber, now);
}

void paintPillars(cairo_t* cr, Moment now) {
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_FAST);
  groundRing(cr, fire, now.time);
  struct Pillar {
    double x;
    double height;
    double width;
  };
  constexpr std::array<Pillar, 4> pillars{{{-44, 172, 36}, {44, 172, 36}, {-82, 134, 34}, {82, 134, 34}}};
  const double fade = fading(now.time);
  fillHot(cr, fire, [&](double share) {
    for (const Pillar& pillar : pillars) {
      const double phase = now.picture * 0.37 + pillar.x * 0.011;
      const double height = pillar.height * opening(now.time) * (0.95 + 0.05 * wave(phase)) * mix(share, 1, 0.3);
      const double width = pillar.width * share * (1 - fade * 0.85);
      // The root climbs with the square of the fade, from y = -24 to -94, so the pillars lift off
      // the ground while they thin to 0.15 of their width.
      const Vec2 root{pillar.x, ground - 14 - 70 * fade * fade};
      tongue(cr, root, {pillar.x, ground - height}, width, phase);
      for (const double side : {-1.0, 1.0}) {
        if (share < 0.5) break;  // Forks are not white-hot.
        const double rise = cycle(phase + side / 4);
        const Vec2 fork = root + Vec2{side * width * 0.2, -height * 0.45 * rise};
        tongue(cr, fork, fork + Vec2{side * width * 0.42, -height * 0.36}, width * mix(0.66, 0.35, rise), phase);
      }
    }
    for (int i = -1; i <= 1; ++i) {
      const Vec2 root{i * 17.0, ground - 6};
      const double height = mix(26, 52, noise(i, now.picture)) * share * (1 - fade);
      tongue(cr, root, root - Vec2{0, height}, 24 * share * (1 - fade), noise(i, now.picture + 1));
    }
  });
  for (int i = 0; i < 8; ++i) {
    const double age = cycle(now.time * 2 + noise(i, 1));
    const Vec2 at{mix(-104, 104, i / 7.0), mix(-70, -176, age)};
    shard(cr, at + Vec2{0, 14}, at, 4 * swell(age));
  }
  fillLit(cr, fire);
}

void cog(cairo_t* cr, Vec2 centre, double radius, double turn) {
  constexpr int corners = 28;
  std::array<Vec2, corners> outline;
  for (int i = 0; i < corners; ++i) {
    // Four corners make a tooth, two out and two in, so 28 corners give seven teeth.
    outline[i] = centre + polar(turn + static_cast<double>(i) / corners, radius * (i % 4 < 2 ? 1 : 0.7));
  }
  polygon(cr, outline);
  fillOutlined(cr, rgb(0xe3b04b), 1);
  circle(cr, centre, radius * 0.28);
  fill(cr, ink);
}

/// A boiler that bursts: fire, scalding steam, and flying clockwork.
void paintBomb(cairo_t* cr, Moment now) {
  constexpr Palette steam{rgb(0x8d86a3), rgb(0xcdc9dc), rgb(0xf1eff7)};
  groundRing(cr, fire, now.time);
  openingFlash(cr, fire, now);
  if (now.picture == 0) return;
  // From here on the origin is the caster and y is squeezed. The ring and the flash place
  // themselves in the sprite's own units, so they are painted before this.
  cairo_translate(cr, caster.x, caster.y);
  cairo_scale(cr, 1, 0.9);
  fireball(cr, 104, 12, steam, now.time * 0.95);
  for (int i = 0; i < 6; ++i) {
    const double reach = mix(66, mix(88, 112, noise(i, 3)), easeOut(now.time));
    // The cogs start 0.105 of a turn apart and stray by at most 0.6 of that, so they keep their
    // order. The last term makes them fall, by 10 units at time 0.5 and 40 at time 1.
    const Vec2 at = polar(0.46 + (i + 0.6 * noise(i, 2)) * 0.105, reach) + Vec2{0, 40 * now.time * now.time};
    cog(cr, at, mix(6, 11, noise(i, 4)) * (1 - fading(now.time)), now.time + i * 0.1);
  }
}

constexpr Box burstBounds{-136, -202, 136, 40};

constexpr std::array effects{
    Effect{&moves::sExplosion, burstBounds, paintNova},
    Effect{&moves::sFaldorSpecial, burstBounds, paintPillars},
    Effect{&moves::sSelmicBomb, burstBounds, paintBomb},
};

}  // namespace

std::span<const Effect> bursts() {
  return effects;
}

}  // namespace art::effects
