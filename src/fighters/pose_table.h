#pragma once

#include <array>
#include <initializer_list>
#include <string_view>

#include "core/pose.h"
#include "fighters/sprites.h"

namespace fighters {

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
};

/// The hurt and teleport poses run at this fixed speed, and so do some of the dead.
inline constexpr int slowSpeed = engine::AnimationClock::perFrame(0.08);

/// One controller's poses for one form. It starts as the rows that nearly all tables have in common; each
/// controller's file then states its differences.
class PoseTable {
 public:
  using Poses = std::initializer_list<core::Pose>;

  explicit PoseTable(core::Look look);

  const PoseRow& operator[](core::Pose pose) const { return rows_[static_cast<int>(pose)]; }
  PoseRow& operator[](core::Pose pose) { return rows_[static_cast<int>(pose)]; }

  void setRate(Poses poses, int picturesPerSecond);
  void setTurn(Poses poses, Turn turn);
  /// The sprites of poses 35, 36 and 37.
  void setHurtRoles(Role pose35, Role pose36, Role pose37);
  /// Shows the first two air hits with the flying hits' sprites, crossed over, and the flying hits with theirs.
  void swapAirAndFlyingHits();
  /// Makes a two-form fighter show no sprite in the one frame in which its form has grown but its pose is still 42.
  void blinkAfterOnlyTransformation();
  /// The pose leaves sprite, speed and mirror as they are.
  void removeRow(core::Pose pose) { (*this)[pose] = {}; }

 private:
  core::Look look_;
  std::array<PoseRow, core::poseCount> rows_;
};

PoseTable side1Poses(core::Look look);
PoseTable side2Poses(core::Look look);
PoseTable computerPoses(core::Look look);

}  // namespace fighters
