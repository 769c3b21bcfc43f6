#include <vector>

#include "art/effects/catalogue.h"
#include "art/effects/shapes.h"
#include "moves/sprites.h"

// A burst hits from its first picture to its last but one, so it opens at once and stays wide until late.

namespace art::effects {
namespace {

constexpr double ground = -10;
constexpr Vec2 caster{0, -78};

double opening(double time) {
  return mix(0.55, 1, easeOut(progress(time, 0, 0.25)));
}

double fading(double time) {
  return progress(time, 0.6, 0.96);
}

void groundRing(cairo_t* cr, const Palette& palette, double time) {
  const Saved saved(cr);
  cairo_translate(cr, 0, ground);
  shockwave(cr, {120, 14}, 40, palette.bright, cycle(time * 2.2));
}

void openingFlash(cairo_t* cr, const Palette& palette, Moment now) {
  if (now.picture > 0) return;
  fillHot(cr, palette, [&](double share) {
    const double size = mix(share, 1, 0.55);
    star(cr, caster, {.points = 12, .inner = 30 * size, .outer = 98 * size, .turn = 0.25, .ragged = 0.6});
  });
}

/// A shell of force, hot at the rim and clear enough inside to show the caster.
void shell(cairo_t* cr, Moment now) {
  const Saved saved(cr);
  const double size = opening(now.time) + 0.015 * wave(now.picture / 2.0 + 0.25);
  const double left = 1 - fading(now.time);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  const auto dome = [&](double inset, Colour colour) {
    const double x = 100 * size - inset;
    const double top = mix(caster.y, -164, size) + inset * 1.2;
    const double base = mix(caster.y, ground, size);
    blob(cr, {{-x * 0.96, base},
              {-x * 0.96, base},
              {-x * 0.96, mix(base, top, 0.42)},
              {-x * 0.62, mix(base, top, 0.84)},
              {0, top},
              {x * 0.62, mix(base, top, 0.84)},
              {x * 0.96, mix(base, top, 0.42)},
              {x * 0.96, base},
              {x * 0.96, base},
              {0, base + 10}});
    fill(cr, colour);
  };
  dome(-4, amber.deep.withAlpha(0.85 * left));
  dome(-2, amber.body.withAlpha(left));
  dome(3 * left, white.withAlpha(left));
  dome(7 * left, amber.bright.withAlpha(0.75 * left));
  dome(14 * left, amber.body.withAlpha(0.5 * left));
  dome(30 * left, amber.body.withAlpha(0.26 * left));
}

void paintDome(cairo_t* cr, Moment now) {
  shell(cr, now);
  groundRing(cr, amber, now.time);
  const double size = opening(now.time);
  const double left = 1 - fading(now.time);
  for (int i = 0; i < 3; ++i) {
    const double height = cycle(i / 3.0 + now.time * 1.5);
    const double turn = 0.25 + 0.14 * wave(height + i * 0.4);
    const double radius = 106 * size * std::sqrt(1 - height * height * 0.8);
    crescent(cr,
             {.radii = {radius, radius * 0.2},
              .from = turn + 0.3,
              .to = turn - 0.3,
              .centre = {0, mix(-26, -146, height)},
              .tilt = -0.02},
             8 * left * swell(mix(0.15, 0.9, height)), 0.7);
  }
  fillLit(cr, amber);
  for (int i = 0; i < 11; ++i) {
    const double turn = 0.46 + 0.58 * (i + noise(i, now.picture) * 0.7) / 11;
    const double from = mix(44, 92, cycle(now.time * 3 + noise(i, 2))) * size;
    shard(cr, caster + polar(turn, from), caster + polar(turn, from + 28 * left), 5 * left);
  }
  fillLit(cr, amber);
  openingFlash(cr, amber, now);
}

void paintPillars(cairo_t* cr, Moment now) {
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
      const Vec2 root{pillar.x, ground - 14 - 70 * fade * fade};
      tongue(cr, root, {pillar.x, ground - height}, width, phase);
      for (const double side : {-1.0, 1.0}) {
        const double rise = cycle(phase + side / 4);
        const Vec2 fork = root + Vec2{side * width * 0.2, -height * 0.45 * rise};
        tongue(cr, fork, fork + Vec2{side * width * 0.42, -height * 0.36}, width * mix(0.66, 0.35, rise), phase);
      }
    }
    for (int i = -2; i <= 2; ++i) {
      const Vec2 root{i * 13.0, ground - 6};
      const double height = mix(26, 52, noise(i, now.picture)) * share * (1 - fade);
      tongue(cr, root, root - Vec2{0, height}, 20 * share * (1 - fade), noise(i, now.picture + 1));
    }
  });
  for (int i = 0; i < 12; ++i) {
    const double age = cycle(now.time * 2 + noise(i, 1));
    const Vec2 at{mix(-104, 104, i / 11.0), mix(-70, -176, age)};
    shard(cr, at + Vec2{0, 14}, at, 4 * swell(age));
  }
  fillLit(cr, fire);
}

void cog(cairo_t* cr, Vec2 centre, double radius, double turn) {
  constexpr int corners = 28;
  std::array<Vec2, corners> outline;
  for (int i = 0; i < corners; ++i) {
    outline[i] = centre + polar(turn + static_cast<double>(i) / corners, radius * (i % 4 < 2 ? 1 : 0.7));
  }
  polygon(cr, outline);
  fillOutlined(cr, rgb(0xe3b04b), 1);
  circle(cr, centre, radius * 0.28);
  fill(cr, ink);
}

/// A boiler that bursts: a ring of scalding steam, and flying clockwork.
void paintBomb(cairo_t* cr, Moment now) {
  constexpr Palette steam{rgb(0x8d86a3), rgb(0xd8d5e3), white};
  const double size = opening(now.time) + 0.08 * now.time;
  const double cooled = progress(now.time, 0.35, 0.7);
  std::vector<Puff> puffs;
  for (int i = 0; i < 13; ++i) {
    const Vec2 out = polar(0.37 + i * 0.063, size * mix(0.9, 1, noise(i, 1)));
    puffs.push_back({caster + Vec2{out.x * 76, out.y * 64}, size * mix(17, 27, noise(i, now.picture / 2))});
  }
  cloud(
      cr, puffs,
      {mix(fire.deep, steam.deep, cooled), mix(fire.body, steam.body, cooled), mix(fire.bright, steam.bright, cooled)},
      fading(now.time) * fading(now.time));
  groundRing(cr, fire, now.time);
  openingFlash(cr, fire, now);
  cairo_translate(cr, caster.x, caster.y);
  sparks(cr, {.count = 14, .from = 24, .to = 92, .width = 6, .seed = now.picture / 4}, fire, cycle(now.time * 3));
  for (int i = 0; i < 6; ++i) {
    const Vec2 at = polar(0.5 + i * 0.1, mix(40, 104, easeOut(now.time))) + Vec2{0, 40 * now.time * now.time};
    cog(cr, at, mix(6, 10, noise(i, 4)) * (1 - fading(now.time)), now.time + i * 0.1);
  }
}

constexpr Box burstBounds{-124, -202, 124, 18};

constexpr std::array effects{
    Effect{&moves::sExplosion, burstBounds, paintDome},
    Effect{&moves::sFaldorSpecial, burstBounds, paintPillars},
    Effect{&moves::sSelmicBomb, burstBounds, paintBomb},
};

}  // namespace

std::span<const Effect> bursts() {
  return effects;
}

}  // namespace art::effects
