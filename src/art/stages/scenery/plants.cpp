/*
 * Builds plants from overlapping leaf shapes, with dark masses first and lit ones on top, toward
 * the upper right. `foliage` is the unit that `canopy` and `tree` repeat. Positions, sizes and
 * tones mostly come from seeded series, so a plant looks the same whenever it is painted with the
 * same arguments.
 */
#include "art/stages/scenery/plants.h"

#include <cmath>

namespace art::stages {

void foliage(cairo_t* cr, Vec2 centre, double radius, const Tones& tones, int seed) {
  const Vec2 radii{radius, radius * 0.66};
  const double lobe = 3 + radius * 0.2;
  // Uses `seed` and the two after it for its three masses, so neighbours need seeds at least 3
  // apart to share no outline.
  lobed(cr, centre, radii, 1, lobe, seed);
  fill(cr, tones.shade);
  lobed(cr, centre + Vec2{0.08, -0.15} * radius, radii * 0.84, 1, lobe, seed + 1);
  fill(cr, tones.body);
  lobed(cr, centre + Vec2{0.26, -0.36} * radius, {radii.x * 0.52, radii.y * 0.42}, 1, lobe * 0.8, seed + 2);
  Scatter scatter(seed);
  // These flecks join the light patch on the path and are filled with it.
  for (int i = 0; i < 5; ++i) {
    ellipse(cr, centre + scatter.inside({-0.55, -0.35, 0.7, 0.15}) * radius, lobe * 0.3, lobe * 0.16, -0.5);
  }
  fill(cr, tones.light);
}

void canopy(cairo_t* cr, const Box& area, double radius, const Tones& tones, int seed) {
  Scatter scatter(seed);
  // The back layer comes first, 55 percent of the way to shade and set lower, so that it shows
  // through gaps in the front one.
  for (const double depth : {0.55, 0.0}) {
    for (const double rise : steps(0, area.height(), radius * 0.95)) {
      for (const double x : steps(area.left, area.right, radius * 1.6)) {
        const Vec2 at = Vec2{x, area.bottom - rise} + scatter.inside({-0.6, depth - 0.6, 0.6, depth}) * radius;
        const double size = radius * scatter.between(0.75, 1.15);
        foliage(cr, at, size, hazed(tones, tones.shade, depth), scatter.seed());
      }
    }
  }
}

void tree(cairo_t* cr, const Tones& leaves, Colour bark, int seed) {
  foliage(cr, {-4, -58}, 30, hazed(leaves, leaves.shade, 0.7), seed);
  polygon(
      cr,
      {{-8, 1}, {-3, -10}, {-4, -32}, {-24, -54}, {-1, -40}, {3, -66}, {4, -38}, {26, -54}, {4, -28}, {3, -9}, {8, 1}});
  fill(cr, bark);
  for (const Vec2 bough : {Vec2{2, -84}, Vec2{-22, -72}, Vec2{24, -70}, Vec2{-34, -53}, Vec2{36, -52}}) {
    // Steps past the three seeds that the previous `foliage` used.
    seed += 3;
    foliage(cr, bough, 17 + 8 * noise(seed), leaves, seed);
  }
}

void conifer(cairo_t* cr, Vec2 foot, double height, const Tones& tones) {
  const Placed placed(cr, foot, height / 100);
  // Tiers go from the bottom up, each overlapping the one below. Half widths shrink from 25 to
  // 10.6 while the lit side brightens from body to full light.
  for (const double y : {0.0, -22.0, -42.0, -60.0}) {
    const double half = 25 + y * 0.24;
    polygon(cr, {{0, y - 42}, {half, y - 2}, {half * 0.4, y - 4}, {0, y + 2}, {-half * 0.4, y - 4}, {-half, y - 2}});
    fill(cr, tones.shade);
    polygon(cr, {{0, y - 42}, {half, y - 2}, {half * 0.45, y - 9}, {half * 0.1, y - 5}, {-half * 0.2, y - 16}});
    fill(cr, toneAt(tones, -y / 60));
  }
}

void vine(cairo_t* cr, Vec2 from, double length, const Tones& tones, int seed) {
  Scatter scatter(seed);
  double side = 1;
  // A length of 0 gives no leaves, so the division by `length` below is never reached with it.
  for (const double down : steps(0, length, 3.5)) {
    const Vec2 stem = from + Vec2{3 * std::sin(down / 13 + seed), down};
    const double size = mix(9, 4.5, down / length);
    side = -side;
    lens(cr, stem, stem + Vec2{side * size * scatter.between(0.5, 1), size * 0.7}, size * 0.6);
    // Leaves on the right average 0.4 toward light and those on the left 0.4 toward shade.
    fill(cr, toneAt(tones, scatter.within(0.6) + side * 0.4));
  }
}

void grassTufts(cairo_t* cr, const Box& area, int count, double height, Colour colour) {
  // The count is also the seed, so changing it moves all the tufts.
  Scatter scatter(count);
  for (int i = 0; i < count; ++i) {
    const Vec2 root = scatter.inside(area);
    for (const double lean : {-0.5, 0.1, 0.65}) {
      const Vec2 foot = root + Vec2{lean * 3, 0};
      polygon(cr, {foot - Vec2{1, 0}, foot + Vec2{lean, -1} * (height * scatter.between(0.5, 1)), foot + Vec2{1, 0}});
    }
    fill(cr, colour);
  }
}

void leaves(cairo_t* cr, const Box& area, int count, const Tones& tones) {
  Scatter scatter(count);
  for (int i = 0; i < count; ++i) {
    const Vec2 at = scatter.inside(area);
    // A leaf is at least 3.5 long, which matters because `lens` divides by its length.
    lens(cr, at, at + scatter.inside({3.5, -2.5, 7, 2.5}), 2.4);
    fill(cr, toneAt(tones, scatter.within(1)));
  }
}

}  // namespace art::stages
