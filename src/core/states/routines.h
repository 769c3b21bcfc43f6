#pragma once

#include "core/fighter.h"

// The routines behind the shared states.

namespace core {

/// For both human sides.
namespace human {

/// The frames that must pass between two teleports.
inline constexpr int teleportWait = 50;

// Moving about, and the way into every move.
void entrance(Fighter& self);
void normal(Fighter& self);
void fly(Fighter& self);

void block(Fighter& self);
void airBlock(Fighter& self);
void blockDamage(Fighter& self);
void airBlockDamage(Fighter& self);
void kiVolley(Fighter& self);
void teleport(Fighter& self);
void hold(Fighter& self);

// The reactions have no exit but a spike's bounce off the floor into a launch: a stun timer ends them, the one that
// the hit armed or, where the hit broke a guard, the block stun still pending.
void flinch(Fighter& self);
void knockback(Fighter& self);
void launch(Fighter& self);
void spike(Fighter& self);
// These have no exit: the director, which steps before the fighters, holds the fallen fighter in `dead` and the other
// in `win` until the round ends, whatever a timer sets.
void dead(Fighter& self);
void win(Fighter& self);

}  // namespace human

namespace computer {

/// Sets the speed of the computer's jump, which is lower than a human's.
void jump(Fighter& self);
/// Closing in on foot or through the air, by footing.
inline StateIndex approachByFooting(const Fighter& self) {
  return self.grounded ? IA_MoveToPlayer : IA_FlyToPlayer;
}
/// The way out of a place from which the opponent cannot be reached.
StateIndex teleportOrCharge(const Fighter& self);

void normal(Fighter& self);
void fly(Fighter& self);
void moveToPlayer(Fighter& self);
void flyToPlayer(Fighter& self);
void kiVolley(Fighter& self);
void teleport(Fighter& self);
void hold(Fighter& self);

// The guards and the reactions have no exit but a spike's bounce off the floor into a launch: the recovery decision
// ends them.
void block(Fighter& self);
void airBlock(Fighter& self);
void blockDamage(Fighter& self);
void airBlockDamage(Fighter& self);
void flinch(Fighter& self);
void knockback(Fighter& self);
void launch(Fighter& self);
void spike(Fighter& self);
// These have no exit either: in each frame they put off every timer, the decisions' with them, and the director holds
// the fallen fighter in `dead` and the other in `win` until the round ends.
void dead(Fighter& self);
void win(Fighter& self);

}  // namespace computer

// Steps that the humans and the computer share.

/// Gives the camera back if this fighter's side holds it.
inline void yieldCamera(Fighter& self) {
  if (self.fight.special == self.side.cinematic) self.fight.special = CameraMode::fight;
}

/// The special, 1 to 4, that the fighter's shared hold waits for.
inline int heldSpecial(const Fighter& self) {
  return self.state - self.states.firstHold + 1;
}

/// Enters a hurt pose and starts to drift away from the opponent. Returns whether the pose is new.
bool enterHurtPose(Fighter& self, Pose pose);
inline bool enterHurtPose(Fighter& self, Reaction reaction) {
  return enterHurtPose(self, self.side.hurtPose(reaction));
}

/// Stands or falls with the guard up. Returns whether it took a new pose.
bool holdGuard(Fighter& self);

/// Turns a spike that has reached the floor into a launch.
void bounceOffFloor(Fighter& self, bool raisesDust);

/// Falls and lies still, drifting away from the opponent in the air as `hurtMotion` says. Returns whether it took the
/// air pose.
bool fallKnockedOut(Fighter& self);

}  // namespace core
