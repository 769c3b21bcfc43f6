#pragma once

#include <string_view>

#include "core/pose.h"
#include "kinds/sprites.h"

namespace kinds {

/// What a pose does to the mirror.
enum class Turn {
  keep,
  toOpponentElseLeft,  ///< The second half says which way to look from the opponent's own x.
  toOpponentElseRight,
  left,
};

struct PoseRow {
  enum class Shows { whatItDid, role, nothing, teleport };

  Shows shows = Shows::whatItDid;
  core::Look look{};
  Role role{};
  std::string_view nameSuffix;
  int speed = 0;  ///< In the animation clock's ticks a frame.
  Turn turn = Turn::keep;

  constexpr bool operator==(const PoseRow&) const = default;
};

/// The hurt and teleport poses run at this fixed speed, and so do some of the dead.
inline constexpr int slowSpeed = engine::AnimationClock::perFrame(0.08);

/// The row of one controller's pose table for one form.
const PoseRow& poseRow(core::Controller controller, core::Look look, core::Pose pose);

}  // namespace kinds
