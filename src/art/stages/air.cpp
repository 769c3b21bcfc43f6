/*
 * Paints sky, light and weather for the stages: washes of colour, scattered specks and streaks,
 * and clouds heaped up from circles. The washes set a gradient, add a rectangle and fill it; the
 * other painters build a path and hand it to fill, which uses it up. Shapes put into one path
 * merge, so translucent colour stays even where they overlap, while shapes filled one by one build
 * up. Scattered shapes come from a Scatter made from a seed argument or, for rays, from the count.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "art/stages/scenery.h"

namespace art::stages {
namespace {

struct Puff {
  Vec2 at;
  double radius;
};

/// Each tone is a smaller copy of every puff, drawn away from the light, which leaves a lit rim on the outline.
void shadePuffs(cairo_t* cr, const std::vector<Puff>& puffs, Colour colour, double shrink) {
  // The offset is about one unit long before scaling, so the smaller circle stays inside the full
  // one and nearly touches its lower right. With radius 50 and shrink 0.16 it has radius 42 and
  // moves by (4, 6.88).
  for (const Puff& puff : puffs)
    circle(cr, puff.at + Vec2{0.5, 0.86} * (puff.radius * shrink), puff.radius * (1 - shrink));
  fill(cr, colour);
}

}  // namespace

void sky(cairo_t* cr, std::initializer_list<Stop> zenithToFloor) {
  setLinear(cr, {0, scene.top}, {0, floorBack}, zenithToFloor);
  rectangle(cr, {scene.left, scene.top, scene.right, floorFront});
  cairo_fill(cr);
}

void sun(cairo_t* cr, Vec2 at, double radius, Colour colour) {
  // Wide rings come first and are filled apart, so the light builds up towards the disc: alpha is
  // about 0.08 at 4.2 radii and 0.17 at 1.45.
  for (const double ring : {4.2, 3.0, 2.1, 1.45}) {
    circle(cr, at, radius * ring);
    fill(cr, colour.withAlpha(0.2 / ring + 0.03));
  }
  circle(cr, at, radius);
  fill(cr, colour);
}

void rays(cairo_t* cr, Vec2 from, double firstAngle, double lastAngle, int count, Colour colour) {
  Scatter scatter(count);
  const double step = (lastAngle - firstAngle) / count;
  for (int i = 0; i < count; ++i) {
    const double angle = firstAngle + step * i;
    // A ray takes 0.2 to 0.6 of its step, so gaps stay between neighbours.
    const double width = step * scatter(0.2, 0.6);
    polygon(cr, {from, from + engine::rotated({1100, 0}, angle), from + engine::rotated({1100, 0}, angle + width)});
  }
  fill(cr, colour);
}

void mist(cairo_t* cr, double top, double bottom, Colour colour) {
  setLinear(cr, {0, top}, {0, bottom}, {{0, colour.withAlpha(0)}, {1, colour}});
  rectangle(cr, {scene.left, top, scene.right, std::max(bottom, floorBack)});
  cairo_fill(cr);
}

void motes(cairo_t* cr, const Box& area, int count, double radius, Colour colour, int seed) {
  Scatter scatter(seed);
  for (int i = 0; i < count; ++i) {
    const Vec2 at = scatter.within(area);
    const double strength = scatter(0.35, 1);
    circle(cr, at, radius * strength);
    fill(cr, colour.withAlpha(colour.alpha * strength));
  }
}

void wisps(cairo_t* cr, const Box& area, int count, Colour colour, int seed) {
  Scatter scatter(seed);
  for (int i = 0; i < count; ++i) {
    const Vec2 at = scatter.within(area);
    const double length = scatter(45, 130);
    const double lean = scatter(-0.5, 0.5);
    ellipse(cr, at, length, length * 0.035);
    ellipse(cr, at + Vec2{lean, -0.04} * length, length * 0.5, length * 0.035);
    fill(cr, colour);
  }
}

void cloud(cairo_t* cr, Vec2 foot, Vec2 size, const Tones& tones, int seed) {
  Scatter scatter(seed);
  const Saved saved(cr);
  rectangle(cr, {scene.left, scene.top, scene.right, std::round(foot.y)});
  cairo_clip(cr);

  // Three heaps, each lower and nearer than the last.
  for (const double height : {1.0, 0.58, 0.26}) {
    const double crest = scatter(-0.25, 0.25);
    // At least 7 for a positive size, so count - 1 cannot be zero below. A size of 400 by 100
    // gives 7 + 6 = 13.
    const int count = 7 + static_cast<int>(size.x / size.y * 1.5);
    std::vector<Puff> puffs;
    for (int i = 0; i < count; ++i) {
      const double along = 2.0 * i / (count - 1) - 1;
      // A bell curve: full height at the crest, falling to about 0.15 of it one unit of `along`
      // away.
      const double top = size.y * height * (0.14 + 0.86 * std::exp(-4.5 * std::pow(along - crest, 2)));
      const double radius = std::min(top, size.x / count * 0.5 + top * 0.2) * scatter(0.85, 1.25);
      const double x = foot.x + along * size.x / 2 * mix(1, 0.78, height);
      // Stacks puffs down to the foot, 1.1 radii apart so that they overlap. The step needs a
      // positive radius, or the loop would not end.
      for (double y = foot.y - top + radius; y < foot.y + radius; y += radius * 1.1) puffs.push_back({{x, y}, radius});
    }
    const double low = 1 - height;
    shadePuffs(cr, puffs, mix(tones.light, tones.body, low * 0.8), 0);
    shadePuffs(cr, puffs, mix(tones.body, tones.shade, low * 1.2), 0.16);
  }
}

void cloudBank(cairo_t* cr, double y, double size, const Tones& tones, int seed) {
  Scatter scatter(seed);
  std::vector<Puff> puffs;
  for (double x = scene.left; x < scene.right + size;) {
    const double radius = size * scatter(0.45, 1.1);
    puffs.push_back({{x, y + size * 0.5 * std::sin(x / size / 2.3 + seed) + radius * 0.3}, radius});
    puffs.push_back({puffs.back().at + Vec2{0, size * 0.9}, size});
    x += radius * 1.15;
  }
  shadePuffs(cr, puffs, tones.light, 0);
  // This joins the path that the next call fills, so the body tone also covers the space below the
  // puffs.
  rectangle(cr, {scene.left, y + size * 0.9, scene.right, std::max(floorBack, y + size)});
  shadePuffs(cr, puffs, tones.body, 0.15);
}

void birds(cairo_t* cr, const Box& area, int count, Colour colour, int seed) {
  Scatter scatter(seed);
  for (int i = 0; i < count; ++i) {
    const Vec2 at = scatter.within(area);
    const Placed placed(cr, at, scatter(0.6, 1.2));
    const double lift = scatter(-4, 0);
    blob(cr, {{-8, lift}, {-3, -3}, {0, 0}, {3, -3}, {8, lift}, {3, -1.5}, {0, 1.8}, {-3, -1.5}});
    fill(cr, colour);
  }
}

}  // namespace art::stages
