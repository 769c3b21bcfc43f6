/*
 * Places boxes as turned rectangles and tests them by projection. A `Shape` keeps a centre, half
 * sizes and one unit axis; bounds, point tests and overlaps all derive from these.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

double distance(const Box& a, const Box& b) {
  // At most one difference is positive: a right edge at 10 and a left edge at 14 give 4, and
  // overlapping spans give 0.
  const double across = std::max({0.0, a.left - b.right, b.left - a.right});
  const double down = std::max({0.0, a.top - b.bottom, b.top - a.bottom});
  return std::sqrt(across * across + down * down);
}

Vec2 rotated(Vec2 v, double degrees) {
  if (degrees == 0) return v;
  const double radians = degrees * std::numbers::pi / 180;
  const double cos = std::cos(radians);
  const double sin = std::sin(radians);
  // With y growing downward, {1, 0} turned by 90 degrees becomes {0, -1}, which is up on the
  // screen.
  return {v.x * cos + v.y * sin, v.y * cos - v.x * sin};
}

Shape::Shape(const Box& box, Vec2 position, Vec2 scale, double degrees)
    : halfSize_{std::abs(box.width() * scale.x) / 2, std::abs(box.height() * scale.y) / 2},
      axis_(rotated({1, 0}, degrees)) {
  // The signed scale moves an off-origin centre to the mirrored side, while the half sizes stay
  // positive.
  centre_ = position + axis_ * (box.centre().x * scale.x) + crossAxis() * (box.centre().y * scale.y);
}

double Shape::reachAlong(Vec2 direction) const {
  return std::abs(dot(axis_, direction)) * halfSize_.x + std::abs(dot(crossAxis(), direction)) * halfSize_.y;
}

Box Shape::bounds() const {
  const double across = reachAlong({1, 0});
  const double down = reachAlong({0, 1});
  return Box{-across, -down, across, down}.moved(centre_);
}

bool Shape::contains(Vec2 point) const {
  const Vec2 offset = point - centre_;
  return Box{-halfSize_.x, -halfSize_.y, halfSize_.x, halfSize_.y}.contains(
      {dot(offset, axis_), dot(offset, crossAxis())});
}

bool overlaps(const Shape& a, const Shape& b) {
  const auto meetAlong = [&](Vec2 axis) {
    return less(std::abs(dot(b.centre_ - a.centre_, axis)), a.reachAlong(axis) + b.reachAlong(axis));
  };
  // Two rectangles are apart exactly when some side direction separates them, so these four axes
  // are enough.
  return meetAlong(a.axis_) && meetAlong(a.crossAxis()) && meetAlong(b.axis_) && meetAlong(b.crossAxis());
}

}  // namespace engine
