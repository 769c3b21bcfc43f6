/*
 * Holds state routines of the computer's fighter, which set speeds and pose for the step and
 * change state by writing self.state. The two approach routines compare the distance to the
 * opponent with an attack range, then either close in or start a combo, with teleport, charge and
 * specials as other ways out. Work that belongs to the start of a pose, such as arming a timer or
 * paying ki, hangs on enterPose returning true.
 */
#include <cmath>

#include "core/motion.h"
#include "core/special_bodies.h"
#include "core/states/computer_rules.h"
#include "core/states/routines.h"

namespace core::computer {
namespace {

using engine::greater;
using engine::less;

Pose poseByFooting(const Fighter& self) {
  // Upward speed is tested first, and 0 counts as rising. A standing fighter reads as idle only
  // because the callers add gravity to yspeed beforehand.
  return engine::atMost(self.yspeed, 0) ? Pose::rising : self.grounded ? Pose::idle : Pose::falling;
}

bool isWithinAcross(const Fighter& self, double reach) {
  return less(std::abs(self.opponent().x - self.x), reach);
}

bool opponentCharges(const Fighter& self) {
  return self.opponent().state == self.opponent().moves.charge;
}

/// Returns false from the ground against an opponent in the air, for which there is no attack.
bool startCombo(Fighter& self) {
  const bool opponentGrounded = self.opponent().grounded;
  if (self.grounded && !opponentGrounded) return false;
  // On the ground the opponent is known to be grounded too. From the air, a grounded opponent gets
  // airattack and a flying one flyattack.
  self.state = self.grounded ? self.moves.attack : opponentGrounded ? self.moves.airattack : self.moves.flyattack;
  return true;
}

StateIndex punishWithSpecial(const Fighter& self, StateIndex special) {
  engine::Random& random = self.fight.world.random;
  // With full ki there is nothing to gain from charging, so that choice drops out.
  if (self.hasKi(maxKi)) return random.choose<StateIndex>({IA_Teleport, special});
  return random.choose<StateIndex>({self.moves.charge, IA_Teleport, special});
}

/// A third form has no special for this.
StateIndex punishChargeFromTheAir(const Fighter& self) {
  // Forms count from 0, so form 2 is the third; it goes on to the teleport test whatever its ki.
  if (self.hasKi(specialCost) && self.form < 2) return punishWithSpecial(self, self.special(2));
  if (self.hasKi(teleportCost)) return self.fight.world.random.choose<StateIndex>({self.moves.charge, IA_Teleport});
  return self.moves.charge;
}

/// Returns true if it has left the state.
bool closeInOnFoot(Fighter& self) {
  const Fighter& opponent = self.opponent();
  // y grows downward, so this means that the opponent is higher.
  if (less(opponent.y, self.y)) {
    if (opponent.state == opponent.states.fly) {
      jump(self);
      self.state = IA_Fly;
      return true;
    }
    if (opponentCharges(self)) {
      // At any ki, and with the first form's special in every form.
      self.state = punishWithSpecial(self, self.moves.special(0, 2));
      return true;
    }
  }
  // Both tests hold while the opponent is less than followReach away on either side; the two
  // speeds then cancel and the fighter stands still. Farther off only one holds, and it runs that
  // way. This relies on moveToPlayer having set xspeed to 0.
  if (less(opponent.x, self.x + rules.followReach)) self.xspeed -= rules.runSpeed;
  if (greater(opponent.x, self.x - rules.followReach)) self.xspeed += rules.runSpeed;
  return false;
}

/// Matches the opponent's height first, in whatever pose it has, and only then crosses.
void closeInThroughTheAir(Fighter& self) {
  const HeightBand band = self.opponentBand();
  const bool besideWall = touchesWall(self.body({5, 0})) || touchesWall(self.body({-5, 0}));
  // Comes before the height tests: when already close across, or level but beside a wall, it does
  // not fly on but teleports or charges.
  if (isWithinAcross(self, rules.airCrossingReach) || (band == HeightBand::level && besideWall)) {
    self.state = teleportOrCharge(self);
  } else if (band == HeightBand::above) {
    self.yspeed = -rules.climbSpeed;
  } else if (band == HeightBand::below) {
    self.yspeed = rules.dropSpeed;
  } else if (band == HeightBand::level && opponentCharges(self)) {
    self.state = punishChargeFromTheAir(self);
  } else if (band == HeightBand::level) {
    self.xspeed = rules.crossSpeed * self.towardOpponent(left);
    self.action = self.xspeed < 0 ? Pose::movingLeft : Pose::movingRight;
  }
}

void lineUpInTheAir(Fighter& self) {
  const HeightBand band = self.opponentBand();
  if (band == HeightBand::level) {
    // The result can be ignored: if no combo starts, the fighter just hangs still for this step,
    // as flyToPlayer has halted it.
    startCombo(self);
  } else if (isWithinAcross(self, rules.airLineUpReach)) {
    self.state = teleportOrCharge(self);
  } else if (band == HeightBand::above) {
    self.yspeed = -rules.climbSpeed;
    self.action = Pose::rising;
  } else if (band == HeightBand::below) {
    self.yspeed = rules.dropSpeed;
    self.action = Pose::falling;
  }
}

}  // namespace

void jump(Fighter& self) {
  // The rule holds the square of the speed: 144 would give a yspeed of -12, upward. It replaces
  // the current yspeed and leaves `grounded` alone.
  self.yspeed = -std::sqrt(rules.jumpSpeedSquared);
}

StateIndex teleportOrCharge(const Fighter& self) {
  // teleport() takes its cost without a test of its own, so the ki is tested here.
  return self.hasKi(teleportCost) ? IA_Teleport : self.moves.charge;
}

// When the fight is neither in its intro nor live, nothing is touched, and speeds and pose stay as
// they were.
void normal(Fighter& self) {
  if (self.fight.special == CameraMode::roundIntro) {
    self.halt();
    self.enterPose(Pose::entrance);
  } else if (self.fight.isLive()) {
    // In the air the pose is left again at once, so the wait is counted from the landing.
    if (self.enterPose(Pose::idle)) self.timers.arm(idleDecisionTimer, rules.idleDecisionWait);
    self.xspeed = 0;
    self.yspeed += Fighter::grav;
    self.action = poseByFooting(self);
  }
}

void fly(Fighter& self) {
  if (self.enterPose(Pose::hover)) self.timers.arm(hoverDecisionTimer, rules.hoverDecisionWait);
  // Halting at every step, with no gravity added, keeps the fighter hovering; the timer is armed
  // only on entering the pose.
  self.halt();
}

void moveToPlayer(Fighter& self) {
  self.xspeed = 0;
  // Added before the live test, so a fighter in the air keeps falling while the fight is not live.
  self.yspeed += Fighter::grav;
  if (!self.fight.isLive()) return;

  const double distance = self.distanceToOpponent();
  if (greater(distance, rules.groundAttackRange) && closeInOnFoot(self)) return;
  // startCombo refuses from the ground against an opponent in the air; the routine then goes on to
  // the jump and the pose.
  if (less(distance, rules.groundAttackRange) && startCombo(self)) return;

  const Fighter& opponent = self.opponent();
  if (self.grounded && opponent.grounded &&
      (opponent.state == opponent.states.ki || self.fight.world.exists(objSpecial_Parent))) {
    jump(self);
  }
  self.action = poseByFooting(self);
  // jump() does not clear `grounded`, so a fighter that jumps while running still shows the
  // running pose in this step.
  if (self.grounded && self.xspeed != 0) self.action = self.xspeed > 0 ? Pose::movingRight : Pose::movingLeft;
}

void flyToPlayer(Fighter& self) {
  // Clears the last step's speeds, so a branch that sets none leaves the fighter in place.
  self.halt();
  if (!self.fight.isLive()) return;

  if (greater(self.distanceToOpponent(), rules.airAttackRange)) {
    closeInThroughTheAir(self);
  } else {
    lineUpInTheAir(self);
  }
}

void kiVolley(Fighter& self) {
  self.halt();
  if (!self.fight.isLive()) return;

  // Tested at every step, so the volley breaks off as soon as the opponent leaves the height band
  // or the ki no longer pays for a blast.
  if (self.opponentBand() != HeightBand::level || !self.hasKi(blastCost)) {
    self.rest();
    return;
  }
  if (self.enterPose(Pose::kiBlast)) {
    // Being level is only a band, so the fighter is moved to the opponent's exact height once, as
    // the volley starts.
    self.place({self.x, self.opponent().y});
    self.timers.arm(shotTimer, rules.volleyFirstShotWait);
    self.timers.arm(recoveryTimer, self.fight.world.random.choose(rules.volleyRecoveryWaits));
  }
  if (self.canShoot) {
    // Cleared as the next wait is armed, so one permission gives one blast.
    self.canShoot = false;
    self.timers.arm(shotTimer, rules.volleyShotWait);
    fireBlast(self, rules.blastReach);
  }
}

void teleport(Fighter& self) {
  if (self.enterPose(Pose::teleport)) self.ki -= teleportCost;
  self.fight.playSound(soundTeleport);
  teleportPastOpponent(self, self.towardOpponent(right));
  // self.x is read after the pass, so this keeps the new place across and changes only the height.
  // The next state comes last because it depends on the footing there.
  self.place({self.x, self.opponent().y});
  self.state = approachByFooting(self);
}

void hold(Fighter& self) {
  const int special = heldSpecial(self);
  self.fight.endCinematic();
  self.enterPose(holdPose(special));
  // Hold and projectile end each other: the fighter rests once the projectile is gone, and a
  // projectile with an aura destroys itself once the hold is left. The projectile must therefore
  // exist before this first runs, or the hold ends at once.
  if (!hasProjectile(self, special)) self.rest();
}

}  // namespace core::computer
