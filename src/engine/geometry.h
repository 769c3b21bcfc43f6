#pragma once

#include "engine/numbers.h"

namespace engine {

/// Pixels; y grows downward.
struct Vec2 {
  double x = 0;
  double y = 0;

  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, double k) { return {a.x * k, a.y * k}; }
  friend constexpr bool operator==(Vec2, Vec2) = default;
};

constexpr double dot(Vec2 a, Vec2 b) {
  return a.x * b.x + a.y * b.y;
}

struct Box {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  constexpr double width() const { return right - left; }
  constexpr double height() const { return bottom - top; }
  constexpr Vec2 centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
  constexpr Box moved(Vec2 by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }
  constexpr bool contains(Vec2 p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
};

/// Edges that only touch do not overlap.
constexpr bool overlaps(const Box& a, const Box& b) {
  return less(a.left, b.right) && less(b.left, a.right) && less(a.top, b.bottom) && less(b.top, a.bottom);
}

/// The shortest gap between two boxes; 0 when they overlap.
double distance(const Box& a, const Box& b);

/// Turns counterclockwise, as seen on the screen.
Vec2 rotated(Vec2 v, double degrees);

/// A box placed in the room: scaled (a negative scale mirrors), turned about its origin, then moved.
class Shape {
 public:
  explicit Shape(const Box& box) : Shape(box, {}, {1, 1}, 0) {}
  Shape(const Box& box, Vec2 position, Vec2 scale, double degrees);

  Box bounds() const;
  bool contains(Vec2 point) const;
  friend bool overlaps(const Shape& a, const Shape& b);

 private:
  double reachAlong(Vec2 direction) const;
  Vec2 crossAxis() const { return {-axis_.y, axis_.x}; }

  Vec2 centre_;
  Vec2 halfSize_;
  Vec2 axis_;
};

}  // namespace engine
