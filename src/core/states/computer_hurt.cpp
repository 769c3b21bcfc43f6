#include <utility>

#include "core/states/routines.h"

namespace core::computer {
namespace {

void reelFromBlockedHit(Fighter& self, Pose pose) {
  if (self.enterPose(pose)) self.timers.arm(recoveryTimer, 20);
  self.halt();
}

/// Unlike a human's, the computer's reactions move it in every camera mode.
void react(Fighter& self, Reaction reaction) {
  enterHurtPose(self, reaction);
  yieldCamera(self);
}

/// Keeps pending decisions from firing once the round is decided.
void parkTimers(Fighter& self) {
  for (int slot = 0; slot < engine::Timers::slots; ++slot) self.timers.arm(slot, 25 * fightFrameRate);
}

}  // namespace

void block(Fighter& self) {
  if (holdGuard(self)) self.timers.arm(recoveryTimer, 15);
}

void airBlock(Fighter& self) {
  // The animation runs on from the last pose.
  if (std::exchange(self.action, Pose::airGuard) != Pose::airGuard) self.timers.arm(recoveryTimer, 20);
  self.halt();
}

void blockDamage(Fighter& self) {
  reelFromBlockedHit(self, Pose::guardHit);
}

void airBlockDamage(Fighter& self) {
  reelFromBlockedHit(self, Pose::airGuardHit);
}

void flinch(Fighter& self) {
  react(self, Reaction::flinch);
  self.xspeed = 0.3 * self.drift();
  self.yspeed = 0;
}

void knockback(Fighter& self) {
  react(self, Reaction::knockback);
  self.xspeed = 9 * self.drift();
  self.yspeed = 0;
}

void launch(Fighter& self) {
  react(self, Reaction::launch);
  self.xspeed = 0.6 * self.drift();
  self.yspeed = -5;
}

void spike(Fighter& self) {
  react(self, Reaction::spike);
  if (self.grounded) {
    bounceOffFloor(self, !self.fight.world.exists(objSpecialWall));
  } else {
    self.xspeed += 0.6 * self.drift();
    self.yspeed += 3 * Fighter::grav;
  }
}

void dead(Fighter& self) {
  parkTimers(self);
  yieldCamera(self);
  fallKnockedOut(self, 0.2);
}

void win(Fighter& self) {
  parkTimers(self);
  human::win(self);
}

}  // namespace core::computer
