#pragma once

#include <algorithm>

#include "engine/geometry.h"

namespace core {

/// Fights run at this rate, and their times are counted in its frames.
inline constexpr int fightFrameRate = 60;

inline constexpr engine::Vec2 fightRoomSize{1500, 800};
inline constexpr engine::Vec2 fightViewSize{640, 360};
inline constexpr engine::Vec2 cinematicViewSize{500, 300};

inline constexpr engine::Vec2 side1Start{704, 704};
inline constexpr engine::Vec2 side2Start{1184, 704};

/// The same for every fighter, form and pose. Mind the width: at 54, 60, 63 and others the computer's approach comes
/// to rest at a gap of exactly 30, where it neither closes in nor attacks.
inline constexpr engine::Box bodyBox{-28, -50, 28, 66};

/// The camera never zooms out, so the walls stand where both fighters always stay whole in view. This is the fight
/// view when they stand as far apart as the free space lets them, at the two walls or at the ceiling and the floor: it
/// is centred between the start points, and its foot lies just below theirs.
inline constexpr engine::Box widestView{
    (side1Start.x + side2Start.x - fightViewSize.x) / 2, side1Start.y + bodyBox.bottom + 6 - fightViewSize.y,
    (side1Start.x + side2Start.x + fightViewSize.x) / 2, side1Start.y + bodyBox.bottom + 6};

/// Inside that view, a little room for the hair, elbows and wings that reach out of the body box, and a strip of floor.
inline constexpr engine::Box freeSpace{widestView.left + 12, widestView.top + 10, widestView.right - 12,
                                       side1Start.y + bodyBox.bottom};

/// Where the point midway between the fighters stands in the fight view, from its centre. Placed so, the view shows
/// the two bodies as the widest view shows the free space: whole, with the same room around them.
inline constexpr engine::Vec2 fightViewTarget = freeSpace.centre() - bodyBox.centre() - widestView.centre();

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
