#pragma once

#include <algorithm>

#include "engine/geometry.h"

namespace core {

/// Fights run at this rate, and their times are counted in its frames.
inline constexpr int fightFrameRate = 60;

inline constexpr engine::Vec2 fightRoomSize{1500, 800};
inline constexpr engine::Vec2 fightViewSize{640, 360};
inline constexpr engine::Vec2 cinematicViewSize{500, 300};

/// The camera never zooms out, so the walls stand where both fighters always stay in view.
inline constexpr engine::Box freeSpace{600, 384, 1288, 770};

inline constexpr engine::Vec2 side1Start{704, 704};
inline constexpr engine::Vec2 side2Start{1184, 704};

/// The same for every fighter, form and pose. Mind the width: at 54, 60, 63 and others the computer's approach comes
/// to rest at a gap of exactly 30, where it neither closes in nor attacks.
inline constexpr engine::Box bodyBox{-28, -50, 28, 66};

/// Whether the box touches a wall, the floor or the ceiling (`objPared`): everything outside the free space is solid.
constexpr bool touchesWall(const engine::Box& box) {
  return engine::less(box.left, freeSpace.left) || engine::greater(box.right, freeSpace.right) ||
         engine::less(box.top, freeSpace.top) || engine::greater(box.bottom, freeSpace.bottom);
}

/// The nearest position at which the body box is in free space.
constexpr engine::Vec2 nearestFreePosition(engine::Vec2 wanted) {
  return {std::clamp(wanted.x, freeSpace.left - bodyBox.left, freeSpace.right - bodyBox.right),
          std::clamp(wanted.y, freeSpace.top - bodyBox.top, freeSpace.bottom - bodyBox.bottom)};
}

}  // namespace core
