#include <vector>

#include "art/effects/catalogue.h"
#include "art/effects/shapes.h"
#include "core/sprites.h"

namespace art::effects {
namespace {

constexpr Palette smoke{rgb(0x332b44), rgb(0x5d5470), rgb(0x8d839c)};
constexpr Palette dust{rgb(0xa08f86), rgb(0xdccfbd), rgb(0xfaf3e4)};

/// A star that is at its brightest at once, and then burns out from the middle.
void starburst(cairo_t* cr, Star shape, const Palette& palette, double time) {
  if (time >= 1) return;
  const double size = mix(0.8, 1, easeOut(time));
  fillHot(cr, palette, [&](double share) {
    Star band = shape;
    band.inner *= size * mix(share, 1, 0.3 * (1 - time));
    band.outer *= size * mix(share, 1, 0.5 * (1 - time));
    star(cr, {}, band);
  });
  circle(cr, {}, shape.outer * 0.8 * progress(time, 0.25, 1));
  erase(cr);
}

void fireball(cairo_t* cr, double radius, int billows, double time) {
  const double size = radius * mix(0.45, 1, easeOut(time));
  const Vec2 lift{0, -radius * 0.22 * time * time};
  std::vector<Puff> puffs{{lift, size * 0.5}};
  for (int i = 0; i < billows; ++i) {
    const Vec2 centre = polar((i + 0.5 * noise(i, 3)) / billows, size * mix(0.5, 0.66, noise(i, 4)));
    puffs.push_back({centre + lift, size * mix(0.24, 0.38, noise(i, 5))});
  }
  const double cooled = progress(time, 0.28, 0.5);
  const Palette tones{mix(fire.deep, smoke.deep, progress(time, 0.15, 0.4)), mix(fire.body, smoke.body, cooled),
                      mix(mix(fire.bright, fire.body, cooled), smoke.bright, progress(time, 0.5, 0.65))};
  cloud(cr, puffs, tones, std::pow(progress(time, 0.4, 1), 1.5));
}

void paintHit(cairo_t* cr, Moment now) {
  cairo_translate(cr, 0, -12);
  shockwave(cr, {40, 40}, 7, white.withAlpha(0.85), now.time * 1.7);
  starburst(cr, {.points = 10, .inner = 11, .outer = 50, .turn = 0.09, .ragged = 0.7}, amber, now.time * 2.6);
  sparks(cr, {.count = 9, .from = 14, .to = 60, .width = 4}, fire, now.time * 1.1);
}

void paintKiExplosion(cairo_t* cr, Moment now) {
  fireball(cr, 27, 6, now.time);
  starburst(cr, {.points = 8, .inner = 12, .outer = 36, .ragged = 0.6, .seed = 5}, amber, now.time * 4);
  sparks(cr, {.count = 7, .from = 12, .to = 44, .seed = 3}, fire, now.time * 1.3);
}

void paintExplosion(cairo_t* cr, Moment now) {
  fireball(cr, 72, 9, now.time);
  starburst(cr, {.points = 14, .inner = 30, .outer = 96, .ragged = 0.65, .seed = 2}, fire, now.time * 4);
  shockwave(cr, {98, 98}, 9, fire.bright.withAlpha(0.8), now.time * 2.2);
  sparks(cr, {.count = 12, .from = 30, .to = 100, .width = 5, .seed = 7}, fire, now.time * 1.2);
}

void paintClash(cairo_t* cr, Moment now) {
  starburst(cr, {.points = 16, .inner = 30, .outer = 104, .ragged = 0.7, .seed = now.picture / 2}, moon,
            now.time * 1.9);
  shockwave(cr, {38, 108}, 9, gale.bright, now.time * 1.2);
  shockwave(cr, {108, 30}, 22, amber.bright, now.time * 1.4);
  for (int i = 0; i < 4 && now.time < 0.2 * (i + 1); ++i) {
    const double turn = (i + noise(i, now.picture / 2)) / 4;
    lightning(cr, polar(turn, mix(20, 70, now.time)), polar(turn + 0.05, 98), storm, i + now.picture / 2);
  }
  sparks(cr, {.count = 14, .from = 30, .to = 108, .width = 5, .seed = 11}, moon, now.time);
}

void paintDust(cairo_t* cr, Moment now) {
  const double spread = mix(0.35, 1, easeOut(now.time));
  std::vector<Puff> puffs;
  for (int i = 0; i < 12; ++i) {
    const double out = (i + 2) / 13.0;
    const double side = i % 2 * 2 - 1;
    const double radius = mix(6, 17, out * mix(0.6, 1, noise(i, 8))) * spread;
    puffs.push_back({{side * 70 * out * spread, -radius * 0.7 - 16 * out * out * now.time}, radius});
  }
  cloud(cr, puffs, dust, std::pow(progress(now.time, 0.2, 1), 1.5));
  shockwave(cr, {84, 9}, 30, dust.bright, now.time * 1.8);
  for (int i = 0; i < 7; ++i) {
    const Vec2 at{(i - 3) * 20 * mix(0.25, 1, now.time), -mix(22, 50, noise(i, 9)) * swell(mix(0.1, 1, now.time))};
    star(cr, at, {.points = 3, .inner = 2.4 * (1 - now.time), .outer = 3.6 * (1 - now.time), .turn = i * now.time});
  }
  fillOutlined(cr, dust.deep, 0.6, smoke.deep);
}

/// What is left of a figure that moves too fast to be seen: slivers as wide as head, shoulders, waist and legs.
void paintTeleport(cairo_t* cr, Moment now) {
  constexpr std::array widths{10, 15, 13, 26, 32, 29, 22, 19, 23, 26, 27, 29, 31};
  for (int row = 0; row < std::ssize(widths); ++row) {
    const double y = -46 + row * 9;
    const double way = (row + now.picture) % 2 * 2 - 1;
    const double slip = way * mix(2, 9, noise(row, now.picture));
    const double reach = widths[row] * way;
    shard(cr, {slip - reach * 1.3, y + 2.5}, {slip + reach * 0.9, y + 2.5}, 4.5);
    fill(cr, steel.deep.withAlpha(0.7));
    shard(cr, {slip - reach, y}, {slip + reach, y}, 3.6);
    fillLit(cr, storm);
  }
}

constexpr std::array effects{
    Effect{&core::sHit, {-64, -76, 64, 52}, paintHit},
    Effect{&core::sKiExplosion, around(48), paintKiExplosion},
    Effect{&core::sExplosion2, around(104), paintExplosion},
    Effect{&core::sClash, around(112), paintClash},
    Effect{&core::sGroundHit, {-92, -58, 92, 12}, paintDust},
    Effect{&core::sTeleport, {-46, -52, 46, 70}, paintTeleport},
};

}  // namespace

std::span<const Effect> impacts() {
  return effects;
}

}  // namespace art::effects
