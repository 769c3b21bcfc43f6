#pragma once

namespace core {

/// The pose codes that a fighter's `action` holds. The pose tables turn them into sprites.
enum class Pose {
  entrance = 0,
  idle = 1,
  hover = 2,
  movingLeft = 3,
  movingRight = 4,
  rising = 5,
  falling = 6,
  kiBlast = 7,
  special1 = 8,
  special2 = 9,
  special3 = 10,
  special4 = 11,
  hold1 = 12,
  hold2 = 13,
  hold3 = 14,
  hold4 = 15,
  groundHit1 = 16,
  groundHit2 = 17,
  groundHit3 = 18,
  groundHit4 = 19,
  groundHit5 = 20,
  downAttack = 21,
  airHit1 = 22,
  airHit2 = 23,
  airHit3 = 24,
  flyingHit1 = 25,
  flyingHit2 = 26,
  flyingHit3 = 27,
  airGuard = 28,
  airGuardHit = 29,
  guard = 30,
  guardHit = 31,
  airCharge = 32,
  charge = 33,
  flinch = 34,
  hurt35 = 35,  ///< Side 1: knockback. Side 2: spike.
  hurt36 = 36,  ///< Side 1: launch. Side 2: knockback.
  hurt37 = 37,  ///< Side 1: spike. Side 2: launch. Both: knocked out in the air.
  dead = 38,
  teleport = 41,
  transform = 42,
  win = 43,
};
inline constexpr int poseCount = 44;

/// Specials are numbered 1 to 4.
constexpr Pose windUpPose(int special) {
  return static_cast<Pose>(static_cast<int>(Pose::special1) + special - 1);
}
constexpr Pose holdPose(int special) {
  return static_cast<Pose>(static_cast<int>(Pose::hold1) + special - 1);
}

}  // namespace core
