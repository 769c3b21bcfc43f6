#pragma once

#include <cmath>
#include <span>
#include <vector>

#include "art/paint.h"

// Figures are flattened to polygons and outlined and shaded by moving their points. That needs no clip and no stroke,
// which is what keeps a picture quick enough to paint in the middle of a fight.

namespace art::figures {

/// A point that a curve passes through.
struct Knot {
  constexpr Knot(double x, double y, bool isCorner = false) : at{x, y}, corner(isCorner) {}
  constexpr Knot(Vec2 point, bool isCorner = false) : at(point), corner(isCorner) {}

  Vec2 at;
  bool corner;
};
inline constexpr bool sharp = true;

using Contour = std::vector<Vec2>;

constexpr double cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}
/// A quarter turn clockwise.
constexpr Vec2 across(Vec2 v) {
  return {-v.y, v.x};
}
inline double length(Vec2 v) {
  return std::sqrt(dot(v, v));
}
inline Vec2 unit(Vec2 v) {
  return v * (1 / (length(v) + 1e-9));
}
inline double headingOf(Vec2 v) {
  return std::atan2(v.y, v.x) * 180 / pi;
}
/// Clockwise, like every angle of a figure: one that faces right leans forward.
inline Vec2 turned(Vec2 v, double degrees) {
  const double radians = degrees * pi / 180;
  return v * std::cos(radians) + across(v) * std::sin(radians);
}

/// The curve through the knots, in straight pieces about `step` long.
Contour flatten(std::span<const Knot> knots, bool closed, double step);
/// The edge of a band along `spine`, whose half-width passes through the three values.
Contour widen(const Contour& spine, double start, double middle, double end);
/// Grown by `width`, and by a little more on the side away from the light, as a brush would.
Contour outlineOf(const Contour& contour, double width, Vec2 light);
/// What is left when the side that faces `side` is cut back by a share of the thickness there, `most` at most.
Contour pared(const Contour& contour, Vec2 side, double share, double most);

}  // namespace art::figures
