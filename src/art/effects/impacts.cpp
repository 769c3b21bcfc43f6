/*
 * Paints the short effects of blows, blasts, falling dust, a vanishing figure and a ground shadow.
 * A painter layers shapes about the origin, and the order of its calls decides what covers what.
 * Each layer gets the shared time multiplied by its own speed: a factor of 5 ends a layer a fifth
 * of the way through, while the slower ones play on. The table near the end ties sprites to boxes
 * and painters, and `impacts` hands it to the lookup.
 */
#include <vector>

#include "art/effects/catalogue.h"
#include "art/effects/shapes.h"
#include "core/sprites.h"

namespace art::effects {
namespace {

constexpr Palette smoke{rgb(0x433a56), rgb(0x6d6480), rgb(0x968da6)};
constexpr Palette dust{rgb(0xa08f86), rgb(0xdccfbd), rgb(0xfaf3e4)};

/// A star that is at its brightest at once, and then burns out from the middle.
void starburst(cairo_t* cr, Star shape, const Palette& palette, double time) {
  // Callers speed the time up, so it runs past 1 while the effect goes on. From then on there is
  // nothing left of the star to paint.
  if (time >= 1) return;
  const Saved saved(cr);
  // From time 0.4 a hole opens in the middle. An outer radius of 40 at time 0.7 gives 40 * 0.75 *
  // 0.5 = 15.
  if (const double hollow = shape.outer * 0.75 * progress(time, 0.4, 1); hollow > 0) {
    rectangle(cr, around(shape.outer));
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 0, 0, hollow, 2 * pi, 0);
    // The arc runs against the rectangle, so the winding rule leaves the disc out of the clip. The
    // new sub-path keeps a stray line from joining the two. `Saved` confines the clip to this
    // star; later layers would otherwise have the hole too.
    cairo_clip(cr);
  }
  const double size = mix(0.8, 1, easeOut(time));
  // The bands start close together and draw apart as the star cools. The white core, share 0.4,
  // has 0.7 of the outer length at time 0 and only 0.4 near time 1.
  fillHot(cr, palette, [&](double share) {
    Star band = shape;
    band.inner *= size * mix(share, 1, 0.3 * (1 - time));
    band.outer *= size * mix(share, 1, 0.5 * (1 - time));
    star(cr, {}, band);
  });
}

/// It lies on the fighter who is hit, so it is all thin rays: the blow and the wince have to show through.
void paintHit(cairo_t* cr, Moment now) {
  // Moves the origin to the middle of this effect's box, which runs from -66 to 50.
  cairo_translate(cr, 0, -8);
  shockwave(cr, {30, 30}, 3.5, white, now.time * 1.8);
  sparks(cr, {.count = 9, .from = 16, .to = 56, .width = 3.5}, amber, now.time * 1.05);
  starburst(cr, {.points = 7, .inner = 7, .outer = 40, .turn = 0.09, .ragged = 0.7}, amber, now.time * 2.2);
}

void paintKiExplosion(cairo_t* cr, Moment now) {
  sparks(cr, {.count = 7, .from = 16, .to = 46, .seed = 3}, fire, now.time * 1.3);
  starburst(cr, {.points = 8, .inner = 17, .outer = 44, .ragged = 0.6, .seed = 5}, amber, now.time * 3.5);
  // The first picture is left to the flash and the sparks. The fireball goes on last and covers
  // their middle.
  if (now.picture > 0) fireball(cr, 28, 7, smoke, now.time);
}

void paintExplosion(cairo_t* cr, Moment now) {
  shockwave(cr, {98, 98}, 9, white, now.time * 2.6);
  starburst(cr, {.points = 14, .inner = 38, .outer = 102, .ragged = 0.65, .seed = 2}, fire, now.time * 5);
  // The fireball waits for the third picture. Sparks come after it because its smoke replaces what
  // lies beneath, and would wipe them out.
  if (now.picture > 1) fireball(cr, 72, 11, smoke, now.time);
  sparks(cr, {.count = 10, .from = 44, .to = 102, .width = 5, .seed = 7}, fire, now.time * 1.2);
}

void paintClash(cairo_t* cr, Moment now) {
  // Pictures 4 and 5 both give 2, so a ragged outline seeded with this is held for two pictures
  // before it jumps.
  const int flicker = now.picture / 2;
  shockwave(cr, {106, 106}, 12, white, now.time * 1.5);
  shockwave(cr, {80, 80}, 9, storm.bright, now.time * 1.1);
  sparks(cr, {.count = 12, .from = 40, .to = 108, .width = 6, .seed = 11}, storm, now.time);
  for (int i = 0; i < 4 && now.time < 0.2 * (i + 1); ++i) {
    const double turn = (i + noise(i, flicker)) / 4;
    lightning(cr, polar(turn, mix(24, 70, now.time)), polar(turn + 0.05, 96), storm, i + flicker);
  }
  starburst(cr, {.points = 12, .inner = 32, .outer = 108, .turn = 0.25, .ragged = 0.7, .seed = flicker}, storm,
            now.time * 1.6);
}

void paintDust(cairo_t* cr, Moment now) {
  const double spread = mix(0.45, 1, easeOut(now.time));
  // At time 0 the ring is 30.1 wide from its centre and 30 thick, so it begins as an almost full,
  // flat disc and only then opens.
  shockwave(cr, {86, 9}, 30, dust.bright, now.time * 1.8);
  for (int i = 0; i < 7; ++i) {
    // Chips start at about 0.45 of their height, peak near time 0.41, and are back on the ground
    // as they shrink to nothing.
    const double height = mix(26, 54, noise(i, 9)) * swell(mix(0.15, 1, now.time));
    const double size = mix(2.5, 4.5, noise(i, 10)) * (1 - now.time);
    star(cr, {(i - 3) * 20 * mix(0.4, 1, now.time), -height},
         {.points = 3, .inner = size * 0.7, .outer = size, .turn = i * now.time});
  }
  fillOutlined(cr, dust.deep, 0.6, smoke.deep);
  std::vector<Puff> puffs;
  for (int i = 0; i < 14; ++i) {
    // Puffs alternate left and right, from the outermost at 1 inward to 0.19. Those further out
    // are larger on the whole and rise more, and every third one is lifted further.
    const double out = 1 - i / 16.0;
    const double radius = mix(6, 21, out * mix(0.35, 1, noise(i, 8))) * spread;
    const double lift = i % 3 == 0 ? 14 * out * spread : 0;
    puffs.push_back({{(i % 2 * 2 - 1) * 68 * out * spread, -radius * 0.7 - lift - 12 * out * now.time}, radius});
  }
  // Decay waits until time 0.25 and is still short of 1 in the last picture. The cloud replaces
  // the chips it overlaps, so it has to follow them.
  cloud(cr, puffs, dust, progress(now.time, 0.25, 1.1));
}

/// The gust that is left where a figure stood.
void paintTeleport(cairo_t* cr, Moment now) {
  // Run twice per picture with the same noise, so the thin, bright slivers lie exactly along the
  // wide, faint ones. The picture number feeds the noise, which gives each picture a new set.
  const auto slivers = [&](double width) {
    for (int i = -4; i <= 4; ++i) {
      const double half = mix(58, 20, std::abs(i) / 4.0) * mix(0.6, 1, noise(i, now.picture));
      const Vec2 middle{i * 7.0, 8 + (56 - half) * (noise(i, now.picture + 2) - 0.5) * 1.4};
      const Vec2 reach{half * 0.1, -half};
      shard(cr, middle - reach, middle + reach, width * (i % 2 == 0 ? 1 : 0.45));
    }
  };
  slivers(15);
  fill(cr, storm.body.withAlpha(0.35));
  slivers(4.5);
  glint(cr, {now.picture == 0 ? -18.0 : 20.0, -28}, 11);
  glint(cr, {now.picture == 0 ? 22.0 : -16.0, 42}, 8);
  fillLit(cr, storm);
}

void paintShadow(cairo_t* cr, Moment /*now*/) {
  // The two layers overlap: the rim has an opacity of 0.17, the middle 1 - 0.83 * 0.83, about
  // 0.31.
  for (const double radius : {46.0, 38.0}) {
    ellipse(cr, {}, radius, radius * 0.15);
    fill(cr, ink.withAlpha(0.17));
  }
}

// The boxes leave a margin round the painters' reach. The clash, for one, has rays of 108 in a box
// of 112.
constexpr std::array effects{
    Effect{&core::sHit, {-58, -66, 58, 50}, paintHit},
    Effect{&core::sKiExplosion, around(48), paintKiExplosion},
    Effect{&core::sExplosion2, around(104), paintExplosion},
    Effect{&core::sClash, around(112), paintClash},
    Effect{&core::sGroundHit, {-94, -68, 94, 12}, paintDust},
    Effect{&core::sTeleport, {-40, -58, 40, 74}, paintTeleport},
    Effect{&core::sShadow, {-48, -9, 48, 9}, paintShadow},
};

}  // namespace

std::span<const Effect> impacts() {
  return effects;
}

}  // namespace art::effects
