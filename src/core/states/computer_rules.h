#pragma once

#include <array>

#include "core/arena.h"
#include "core/fighter.h"

namespace core::computer {

/// The computer's tuning: how long it waits before it decides, how near it must be, and how fast it goes.
struct Rules {
  int idleDecisionWait;  ///< Counted from the landing.
  int hoverDecisionWait;
  std::array<int, 3> chargeDecisionWaits;  ///< One is rolled when a charge begins.
  std::array<int, 3> volleyRecoveryWaits;  ///< One is rolled when a volley begins.
  int guardRecoveryWait;
  int airGuardRecoveryWait;
  int blockedHitRecoveryWait;
  int parkedTimerWait;  ///< Keeps pending decisions from firing once the round is decided.

  // On foot.
  double groundAttackRange;
  double special4Range;  ///< At this distance or nearer it may also cast its special 4.
  double followReach;    ///< It speeds toward an opponent this far from its x or further; nearer, the two pulls cancel.
  double runSpeed;

  // In the air.
  double airAttackRange;
  double airCrossingReach;  ///< Nearer than this across, a flight toward the opponent ends in a teleport.
  double airLineUpReach;    ///< The same, once the opponent is in attack range.
  double crossSpeed;
  double climbSpeed;
  double dropSpeed;

  int volleyFirstShotWait;
  int volleyShotWait;
  double blastReach;
  /// A jump starts upward at its square root, which lifts the fighter about `jump_height`.
  double jumpSpeedSquared;
};

inline constexpr Rules rules{
    .idleDecisionWait = 40,
    .hoverDecisionWait = 10,
    .chargeDecisionWaits = {80, 120, 40},
    .volleyRecoveryWaits = {120, 180, 60},
    .guardRecoveryWait = 15,
    .airGuardRecoveryWait = 20,
    .blockedHitRecoveryWait = 20,
    .parkedTimerWait = 25 * fightFrameRate,
    // On foot.
    .groundAttackRange = 30,
    .special4Range = 60,
    .followReach = 15,
    .runSpeed = 1.8 * Fighter::run_speed,
    // In the air.
    .airAttackRange = 25,
    .airCrossingReach = 40,
    .airLineUpReach = 35,
    .crossSpeed = 2 * Fighter::run_speed,
    .climbSpeed = 2.3 * Fighter::run_speed,
    .dropSpeed = Fighter::grav + 13,
    .volleyFirstShotWait = 5,
    .volleyShotWait = 30,
    .blastReach = 40,
    .jumpSpeedSquared = 2 * Fighter::grav * Fighter::jump_height,
};

}  // namespace core::computer
