/*
 * Builds mountains, hills, floating islands, stones and plants from polygons and ellipses. Larger
 * forms reuse smaller ones: a range is a series of peaks, an island hangs peaks upside down, and a
 * tree carries several masses of foliage. Where a shape takes a seed, its random numbers come from
 * one Scatter in a fixed order, so an added or moved draw changes everything drawn after it.
 */
#include <cmath>
#include <vector>

#include "art/stages/scenery.h"

namespace art::stages {
namespace {

using Points = std::vector<Vec2>;

/// A rough line, without its first point.
void addRoughLine(Points& points, Vec2 from, Vec2 to, int steps, double roughness, Scatter& scatter) {
  // With 7 steps this adds six rough points and then the exact end, so lines that share an end
  // still meet.
  for (int i = 1; i < steps; ++i) {
    points.push_back(mix(from, to, 1.0 * i / steps) + scatter.within({-1, -0.5, 1, 0.5}) * roughness);
  }
  points.push_back(to);
}

/// A summit, its two slopes, and the ridge between the lit face and the shaded one; each from the top down.
struct Pyramid {
  static constexpr int steps = 7;
  Points left, ridge, right;

  Pyramid(Vec2 foot, Vec2 size, Scatter& scatter) {
    const Vec2 top = foot + Vec2{scatter(-0.1, 0.1) * size.x, -size.y};
    // The three lines get eight points each, and equal indexes lie about equally far down, which
    // lets peak and face pair them up.
    left = ridge = right = {top};
    addRoughLine(left, top, foot - Vec2{size.x / 2, 0}, steps, size.x * 0.035, scatter);
    addRoughLine(right, top, foot + Vec2{size.x / 2, 0}, steps, size.x * 0.035, scatter);
    addRoughLine(ridge, top, foot + Vec2{size.x * 0.08, 0}, steps, size.x * 0.045, scatter);
  }
};

/// The face between two lines, down to their `depth`th points. `fringe` is the length of its ragged lower edge.
void face(cairo_t* cr, const Points& a, const Points& b, int depth, double fringe, Colour colour) {
  Points outline(a.begin(), a.begin() + depth + 1);
  for (int i = 1; i < 6; ++i) {
    // Odd and even points move in opposite directions, which makes teeth. A fringe of 0 gives a
    // straight edge.
    outline.push_back(mix(a[depth], b[depth], i / 6.0) + Vec2{0, fringe * (i % 2 - 0.5) * (0.5 + noise(i, depth))});
  }
  // Returns along b from its depth-th point to the summit, which closes the outline. The depth
  // must be a valid index in both lines.
  outline.insert(outline.end(), b.rend() - depth - 1, b.rend());
  polygon(cr, outline);
  fill(cr, colour);
}

}  // namespace

void peak(cairo_t* cr, Vec2 foot, Vec2 size, const Tones& rock, int seed, const Tones& snow, double snowLine) {
  Scatter scatter(seed);
  const Pyramid shape(foot, size, scatter);
  face(cr, shape.left, shape.right, Pyramid::steps, 0, rock.body);
  face(cr, shape.ridge, shape.right, Pyramid::steps, 0, rock.shade);
  // The spurs read points up to i + 2, so i stops at 4.
  for (int i = 2; i < Pyramid::steps - 1; i += 2) {
    const Vec2 spur = shape.ridge[i];
    polygon(cr, {spur, mix(shape.left[i + 1], spur, 0.6), mix(shape.left[i + 2], shape.ridge[i + 2], 0.35)});
  }
  fill(cr, rock.light);
  if (snowLine <= 0) return;
  // The snow line is a fraction of the way down, rounded to a point: 0.4 gives 2.8, hence 3.
  // Values well above 1 would pass the last point.
  const int depth = static_cast<int>(std::lround(snowLine * Pyramid::steps));
  face(cr, shape.left, shape.ridge, depth, size.y * 0.16, snow.light);
  face(cr, shape.ridge, shape.right, depth, size.y * 0.16, snow.shade);
}

void range(cairo_t* cr, double footY, Vec2 size, const Tones& rock, int seed, const Tones& snow, double snowLine) {
  Scatter scatter(seed);
  // The taller peaks first, then a lower one in each gap.
  for (const double start : {0.0, 0.5}) {
    for (double x = scene.left + start * size.x * 0.8; x < scene.right + size.x / 3; x += size.x * 0.8) {
      // The second pass is shifted by 0.4 of the width and loses 0.25 of the scale, which leaves
      // 0.45 to 0.85. Its snow is cut to 0.7 of the fraction.
      const double scale = scatter(0.7, 1.1) - start * 0.5;
      peak(cr, {x + scatter(-0.12, 0.12) * size.x, footY}, {size.x * (scale + 0.15), size.y * scale}, rock,
           seed + static_cast<int>(x), snow, snowLine * (1 - start * 0.6));
    }
  }
}

Vec2 Hills::at(double x) const {
  const double turn = x / length * 2 * pi + phase;
  // The two waves together stay within 1.35 times the height, above or below y.
  return {x, y - height * (std::sin(turn) + 0.35 * std::sin(2.3 * turn + 1))};
}

void Hills::paint(cairo_t* cr, const Tones& tones) const {
  const auto ground = [&](Vec2 shift, Colour colour) {
    Points outline{{scene.right, floorFront}, {scene.left, floorFront}};
    // The curve is read at a shifted x instead of being moved sideways, so it still spans the
    // scene from its left edge.
    for (double x = scene.left; x <= scene.right; x += 10) outline.push_back({x, at(x - shift.x).y + shift.y});
    polygon(cr, outline);
    fill(cr, colour);
  };
  ground({}, tones.light);
  // A lowered layer leaves a rim of the one before it: a height of 40 puts this one 10 down and
  // the next 56.
  ground({length * 0.02, 2 + height * 0.2}, tones.body);
  ground({length * 0.1, 12 + height * 1.1}, mix(tones.body, tones.shade, 0.5));
}

void island(cairo_t* cr, Vec2 at, double halfWidth, const Tones& rock, const Tones& turf, int seed) {
  Scatter scatter(seed);
  const Placed placed(cr, at, halfWidth / 100);
  for (const double x : {0.0, -42.0, 44.0, -72.0, 73.0, 16.0}) {
    // Peaks shrink towards the rim, from 1 at the centre to about 0.42 at 73. The one at 16 is
    // painted last and loses 0.3 more, so it leaves the largest visible behind it.
    const double reach = 1 - std::abs(x) / 125 - (x == 16 ? 0.3 : 0);
    const Placed hanging(cr, {x, 0}, Vec2{1, -1});
    peak(cr, {}, {125 * reach, scatter(105, 140) * reach}, rock, seed + static_cast<int>(x));
  }
  for (int i = 0; i < 12; ++i) ellipse(cr, {-92 + 16.7 * i, 3}, 11, scatter(5, 11));
  fill(cr, turf.shade);
  ellipse(cr, {}, 103, 7);
  fill(cr, turf.body);
  ellipse(cr, {-10, -2}, 84, 4.5);
  fill(cr, turf.light);
}

void boulder(cairo_t* cr, Vec2 foot, Vec2 size, const Tones& rock, int seed) {
  Scatter scatter(seed);
  const Placed placed(cr, foot, size);
  // The shared corners are kept in variables because a second call would give another point, and
  // the faces would no longer meet.
  const auto near = [&](double x, double y) { return Vec2{x, y} + scatter.within({-0.06, -0.08, 0.06, 0.08}); };
  const Vec2 leftShoulder = near(-0.46, -0.6);
  const Vec2 leftTop = near(-0.24, -0.96);
  const Vec2 rightTop = near(0.2, -0.98);
  const Vec2 rightShoulder = near(0.46, -0.55);
  const Vec2 knot = near(0.1, -0.7);
  polygon(cr, {{-0.5, 0}, leftShoulder, leftTop, rightTop, rightShoulder, {0.5, 0}});
  fill(cr, rock.body);
  polygon(cr, {knot, rightTop, rightShoulder, {0.5, 0}, {0.05, 0}, near(0.2, -0.3)});
  fill(cr, rock.shade);
  polygon(cr, {leftShoulder, leftTop, rightTop, knot, near(-0.2, -0.72)});
  fill(cr, rock.light);
}

void foliage(cairo_t* cr, Vec2 centre, Vec2 radius, const Tones& leaves, int seed) {
  Scatter scatter(seed);
  const double leaf = std::min(radius.y * 0.34, 9.0);
  const auto clumps = [&](Vec2 shift, double spread, Colour colour) {
    const Vec2 at = centre + Vec2{shift.x * radius.x, shift.y * radius.y};
    // Larger outlines need more circles and larger leaves fewer: radii of 40 and 20 give a leaf of
    // 6.8 and 25 circles at full spread. The vertical radius must be above zero, as the leaf size
    // divides here.
    const int count = 6 + static_cast<int>((radius.x + radius.y) * spread / leaf * 2.2);
    ellipse(cr, at, radius.x * spread * 0.85, radius.y * spread * 0.85);
    for (int i = 0; i < count; ++i) {
      const Vec2 edge = engine::rotated({spread * scatter(0.72, 0.95), 0}, 360.0 * i / count);
      circle(cr, at + Vec2{edge.x * radius.x, edge.y * radius.y}, leaf * scatter(0.55, 1.1));
    }
    fill(cr, colour);
  };
  clumps({}, 1, leaves.shade);
  clumps({-0.08, -0.2}, 0.8, leaves.body);
  clumps({-0.26, -0.46}, 0.42, leaves.light);
}

void tree(cairo_t* cr, Vec2 foot, double height, const Tones& leaves, Colour bark, int seed) {
  Scatter scatter(seed);
  const auto at = [&](double x, double up) { return foot + Vec2{x, -up} * height; };
  // The lean moves the top of the trunk and the foliage alike, so the crown stays over the trunk.
  const double lean = scatter(-0.07, 0.07);
  blob(cr, {at(-0.08, 0), at(-0.035, 0.14), at(lean - 0.02, 0.6), at(lean + 0.02, 0.6), at(0.03, 0.14), at(0.08, 0)});
  fill(cr, bark);
  for (const double side : {-1, 1}) curve(cr, {at(0, 0.25), at(side * 0.12, 0.42), at(side * 0.28, 0.52)});
  stroke(cr, bark, height * 0.028);
  for (const Vec2 bough : {Vec2{0, 0.82}, {0.27, 0.62}, {-0.27, 0.6}, {0.03, 0.64}}) {
    foliage(cr, at(bough.x + lean, bough.y + scatter(-0.04, 0.04)), Vec2{0.26, 0.15} * height, leaves, ++seed);
  }
}

void pine(cairo_t* cr, Vec2 foot, double height, const Tones& needles) {
  const Placed placed(cr, foot, height);
  for (int tier = 0; tier < 4; ++tier) {
    // Tiers rise by 0.2 but are 0.4 tall, so a tier covers the tip of the one below, and the
    // fourth ends at exactly 1, the full height.
    const double base = -0.2 * tier;
    const double half = 0.25 - 0.048 * tier;
    const Vec2 tip{0, base - 0.4};
    polygon(cr, {{-half, base}, tip, {half, base}, {0, base + 0.03}});
    fill(cr, needles.shade);
    polygon(cr, {{-half, base}, tip, {half * 0.15, base - 0.02}});
    fill(cr, needles.body);
    polygon(cr, {{-half * 0.9, base - 0.04}, tip, {-half * 0.25, base - 0.09}});
    fill(cr, needles.light);
  }
}

void tuft(cairo_t* cr, Vec2 foot, double height, Colour colour) {
  const Placed placed(cr, foot, height);
  polygon(cr, {{-0.3, 0}, {-0.6, -0.7}, {-0.15, -0.25}, {0.05, -1}, {0.2, -0.25}, {0.65, -0.6}, {0.35, 0}});
  fill(cr, colour);
}

}  // namespace art::stages
