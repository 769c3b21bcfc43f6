/*
 * Runs the human sides' guards, blocked hits, ki volley, teleport and the hold on a special's
 * projectile. Each routine runs once a frame, and those that have a way out take it by storing
 * another state or through `rest`.
 */
#include "core/motion.h"
#include "core/special_bodies.h"
#include "core/states/human_rules.h"
#include "core/states/routines.h"

namespace core::human {
namespace {

/// A release made during a cinematic is never seen.
bool letsGoOf(const Fighter& self, Control control) {
  return self.fight.isLive() && self.button(control).released();
}

}  // namespace

void block(Fighter& self) {
  holdGuard(self);
  if (letsGoOf(self, Control::block)) self.state = self.states.normal;
}

void airBlock(Fighter& self) {
  self.halt();
  self.enterPose(Pose::airGuard);
  if (letsGoOf(self, Control::block)) self.state = self.states.fly;
}

void blockDamage(Fighter& self) {
  self.enterPose(Pose::guardHit);
  self.halt();
}

void airBlockDamage(Fighter& self) {
  self.enterPose(Pose::airGuardHit);
  self.halt();
}

void kiVolley(Fighter& self) {
  self.halt();
  if (!self.fight.isLive()) return;

  const Rules& rules = rulesOf(self);
  if (!self.hasKi(blastCost)) {
    self.state = self.grounded || rules.fallsWhenOutOfKi ? self.states.normal : self.states.fly;
    return;
  }
  // Replaces whatever wait the shot timer had. If `canShoot` is already open, the block below
  // fires in this same frame and puts 15 frames in place of these 5.
  if (self.enterPose(Pose::kiBlast)) self.timers.arm(shotTimer, rules.volleyFirstShotWait);
  if (self.canShoot) {
    self.canShoot = false;
    self.timers.arm(shotTimer, rules.volleyShotWait);
    fireBlast(self, rules.blastReach);
  }
  // Tested after the shot, so letting go in the frame in which one is due still fires it.
  if (letsGoOf(self, Control::ki)) self.rest();
}

void teleport(Fighter& self) {
  self.enterPose(Pose::teleport);
  if (!self.fight.isLive()) return;

  self.fight.playSound(soundTeleport);
  teleportPastOpponent(self, self.towardOpponent(rulesOf(self).teleportTie));
  // `tryTeleport` asked for this ki before it entered the state; it is paid here, in the live
  // frame of the jump.
  self.ki -= teleportCost;
  self.timers.arm(teleportTimer, teleportWait);
  self.rest();
}

void hold(Fighter& self) {
  const int special = heldSpecial(self);
  if (special == 2 && rulesOf(self).hold2StopsAcross) self.xspeed = 0;
  self.fight.world.destroyAll(objSpecialWall);
  if (self.enterPose(holdPose(special))) self.fight.special = CameraMode::fight;
  if (!hasProjectile(self, special)) {
    self.fight.world.destroyAll(self.side.beamOrigin);
    self.rest();
  }
}

}  // namespace core::human
