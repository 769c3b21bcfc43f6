#pragma once

#include "engine/geometry.h"

namespace render {

using engine::Vec2;

/// An affine map, given by where it takes the two unit steps and the origin.
struct Transform {
  Vec2 across{1, 0};
  Vec2 down{0, 1};
  Vec2 origin{};

  static constexpr Transform moving(Vec2 by) { return {.origin = by}; }
  static constexpr Transform scaling(Vec2 by) { return {{by.x, 0}, {0, by.y}}; }
  /// Counterclockwise, as seen on the screen.
  static Transform turning(double degrees) {
    return {engine::rotated({1, 0}, degrees), engine::rotated({0, 1}, degrees)};
  }

  constexpr Vec2 step(Vec2 v) const { return across * v.x + down * v.y; }
  constexpr Vec2 operator()(Vec2 point) const { return origin + step(point); }

  /// This map, followed by `next`.
  constexpr Transform then(const Transform& next) const { return {next.step(across), next.step(down), next(origin)}; }

  constexpr double determinant() const { return across.x * down.y - across.y * down.x; }
  constexpr Transform inverse() const {
    const double k = 1 / determinant();
    const Transform back{Vec2{down.y, -across.y} * k, Vec2{-down.x, across.x} * k};
    return moving(origin * -1).then(back);
  }

  /// Whether it does no more than move, and perhaps mirror left to right.
  constexpr bool keepsPixels() const {
    using engine::equal;
    return (equal(across.x, 1) || equal(across.x, -1)) && equal(across.y, 0) && equal(down.x, 0) && equal(down.y, 1);
  }
};

}  // namespace render
