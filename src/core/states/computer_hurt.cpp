/*
 * Runs one frame of the computer's guards, hurt reactions and round-end states. A guard arms the
 * recovery timer just when its pose is new, so the wait counts from that frame and later frames do
 * not restart it. The reactions settle pose and camera first, then the speeds.
 */
#include <utility>

#include "core/states/computer_rules.h"
#include "core/states/reactions.h"
#include "core/states/routines.h"

namespace core::computer {
namespace {

void reelFromBlockedHit(Fighter& self, Pose pose) {
  if (self.enterPose(pose)) self.timers.arm(recoveryTimer, rules.blockedHitRecoveryWait);
  self.halt();
}

/// Unlike a human's, the computer's reactions move it in every camera mode.
const ReactionSpeeds& react(Fighter& self, Reaction reaction) {
  enterHurtPose(self, reaction);
  yieldCamera(self);
  return reactionSpeedsOf(self, reaction);
}

void parkTimers(Fighter& self) {
  // Run again in each frame, this sets every slot back to 25 seconds' worth of frames, so none
  // runs out.
  for (int slot = 0; slot < engine::Timers::slots; ++slot) self.timers.arm(slot, rules.parkedTimerWait);
}

}  // namespace

void block(Fighter& self) {
  if (holdGuard(self)) self.timers.arm(recoveryTimer, rules.guardRecoveryWait);
}

// The pose is stored directly, and the old one that the exchange returns tells the first frame
// from those that follow.
void airBlock(Fighter& self) {
  // The animation runs on from the last pose.
  if (std::exchange(self.action, Pose::airGuard) != Pose::airGuard)
    self.timers.arm(recoveryTimer, rules.airGuardRecoveryWait);
  self.halt();
}

void blockDamage(Fighter& self) {
  reelFromBlockedHit(self, Pose::guardHit);
}

void airBlockDamage(Fighter& self) {
  reelFromBlockedHit(self, Pose::airGuardHit);
}

void flinch(Fighter& self) {
  push(self, react(self, Reaction::flinch));
}

void knockback(Fighter& self) {
  push(self, react(self, Reaction::knockback));
}

void launch(Fighter& self) {
  push(self, react(self, Reaction::launch));
}

void spike(Fighter& self) {
  const ReactionSpeeds& speeds = react(self, Reaction::spike);
  if (self.grounded) {
    bounceOffFloor(self, !self.fight.world.exists(objSpecialWall));
  } else {
    // Both parts of this row add: from a speed of 0, three frames give 3, 6 and 9 times
    // `Fighter::grav` downward.
    push(self, speeds);
  }
}

void dead(Fighter& self) {
  parkTimers(self);
  yieldCamera(self);
  fallKnockedOut(self);
}

void win(Fighter& self) {
  parkTimers(self);
  human::win(self);
}

}  // namespace core::computer
