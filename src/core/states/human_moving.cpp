/*
 * Turns a human's input into movement and into the states of the moves. `normal` covers standing,
 * jumping and falling, `fly` covers flight, and both build the speed across anew from the keys in
 * each frame. They then try the moves in turn: a helper that returns true has already stored the
 * next state, so the routine must stop there. The order of the tests thus decides between keys
 * pressed together.
 */
#include <cmath>

#include "core/motion.h"
#include "core/states/human_rules.h"
#include "core/states/routines.h"

namespace core::human {
namespace {

constexpr double walkSpeed = 2 * Fighter::run_speed;
constexpr double climbSpeed = Fighter::grav + 9;

/// Returns true, so that a test and the entry it leads to can be one expression.
bool enter(Fighter& self, StateIndex state) {
  self.state = state;
  return true;
}

// Left and right together cancel out, and an attack input suppresses steering, so the fighter
// keeps the speed it came with.
void steerAcross(Fighter& self) {
  if (self.input_attack) return;
  if (self.input_left) self.xspeed -= walkSpeed;
  if (self.input_right) self.xspeed += walkSpeed;
}

Pose poseAcross(const Fighter& self, Pose still) {
  return self.xspeed > 0 ? Pose::movingRight : self.xspeed < 0 ? Pose::movingLeft : still;
}

bool tryTeleport(Fighter& self, bool waits) {
  if (!self.input_teleport || !self.hasKi(teleportCost) || !self.canTeleport) return false;
  if (waits) {
    // Armed here as well as at the jump, or a hit in between would close the gate for the rest of the round.
    self.canTeleport = false;
    self.timers.arm(teleportTimer, teleportWait);
  }
  return enter(self, self.states.teleport);
}

// The ki is tested here but not taken.
bool tryTransform(Fighter& self) {
  return self.input_transform && self.form < self.formMax && self.hasKi(transformCost) &&
         enter(self, self.moves.transform);
}

/// The special keys ask for no ki: a special simply takes what there is.
bool trySpecialKeys(Fighter& self, int onFourthKey) {
  // The fourth key is tested first and wins over the other two. It starts special 4 from the
  // ground and special 1 in flight, as the callers pass 4 and 1.
  return (self.input_special4 && enter(self, self.special(onFourthKey))) ||
         (self.input_special3 && enter(self, self.special(3))) || (self.input_special2 && enter(self, self.special(2)));
}

// A fighter off the ground whose vertical speed counts as 0 is not airborne here, so a jump press
// at that moment spends a jump instead of starting flight.
bool isAirborne(const Fighter& self) {
  return !self.grounded && engine::sign(self.yspeed) != 0;
}

/// Returns true if the press took the fighter into flight; a jump stays in the normal state.
bool jumpOrTakeOff(Fighter& self) {
  if (!self.input_jump) return false;
  if (isAirborne(self)) return enter(self, self.states.fly);
  if (self.jump_current > 0) {
    self.fight.playSound(soundJump);
    // Up is negative. The lift is the squared speed over twice the gravity: 3 * grav * jump_height
    // / (2 * grav) = 1.5 * jump_height.
    self.yspeed = -std::sqrt(rulesOf(self).jumpSpeedSquared);
    --self.jump_current;
  }
  return false;
}

bool tryAirAttack(Fighter& self) {
  if (!self.input_attack || !isAirborne(self)) return false;
  // The downward attack does not ask for `canAttack`; the plain one below does.
  if (self.input_down) return enter(self, self.moves.attackdown);
  return self.canAttack && enter(self, self.moves.airattack);
}

bool tryGroundBlast(Fighter& self) {
  if (!self.input_ki || !self.canShoot) return false;
  // Side 1's wait of 30 closes the gate, so the volley has to wait for its own timer. Side 2's 0
  // leaves it open, and the volley can fire in its first frame.
  if (const int wait = rulesOf(self).groundBlastWait; wait > 0) {
    self.canShoot = false;
    self.timers.arm(shotTimer, wait);
  }
  return enter(self, self.states.ki);
}

bool tryGroundAttack(Fighter& self) {
  if (!self.input_attack) return false;
  if (self.canAttack) return enter(self, self.moves.attack);
  // With `canAttack` closed, a press can still carry a combo on: 1 leads to `attack4`, any other
  // count but 0 to `attack5`.
  return self.combo != 0 && enter(self, self.combo == 1 ? self.moves.attack4 : self.moves.attack5);
}

void stand(Fighter& self) {
  // A count below full means a jump since the fighter last stood. Refilling it makes the landing
  // sound play once, and a fall without a jump lands without it.
  if (self.jump_current != Fighter::jump_number) {
    self.jump_current = Fighter::jump_number;
    self.fight.playSound(soundGrounded);
  }
  self.action = poseAcross(self, Pose::idle);
  if (tryGroundBlast(self) || tryGroundAttack(self)) return;
  if (self.input_charge && enter(self, self.moves.charge)) return;
  trySpecialKeys(self, 4);
}

bool tryInFlight(Fighter& self, FlightChoice choice) {
  switch (choice) {
    case FlightChoice::attack: return self.input_attack && enter(self, self.moves.flyattack);
    case FlightChoice::transform: return tryTransform(self);
    case FlightChoice::kiBlast: return self.input_ki && self.canShoot && enter(self, self.states.ki);
    case FlightChoice::charge: return self.input_charge && enter(self, self.moves.aircharge);
    case FlightChoice::special: return trySpecialKeys(self, 1);
    case FlightChoice::guard: return self.input_block && enter(self, self.states.airBlock);
    case FlightChoice::teleport: return tryTeleport(self, rulesOf(self).flightTeleportWaits);
  }
  return false;
}

}  // namespace

void entrance(Fighter& self) {
  self.halt();
  self.enterPose(Pose::entrance);
}

void normal(Fighter& self) {
  self.xspeed = 0;
  self.stopChargeSounds();
  // Called as a plain step: it halts and takes the pose, but the state stays normal.
  if (self.fight.special == CameraMode::roundIntro) entrance(self);
  if (!self.fight.isLive()) return;

  meetOpponentVertically(self);
  steerAcross(self);
  self.yspeed += Fighter::grav;

  if (self.input_block && enter(self, self.states.block)) return;
  if (tryTeleport(self, true) || jumpOrTakeOff(self) || tryAirAttack(self) || tryTransform(self)) return;

  // Gravity has just been added, so a fighter that stood with a speed of 0 is now above it and
  // goes on to `stand`.
  if (engine::atMost(self.yspeed, 0)) {
    self.action = Pose::rising;
    const bool mayAttack = self.canAttack || !rulesOf(self).risingAttackNeedsCanAttack;
    if (self.input_attack && mayAttack) self.state = self.moves.airattack;
  } else if (self.grounded) {
    stand(self);
  } else {
    self.action = Pose::falling;
  }
}

void fly(Fighter& self) {
  self.halt();
  self.stopChargeSounds();
  if (!self.fight.isLive()) return;

  const Rules& rules = rulesOf(self);
  self.action = Pose::hover;
  steerAcross(self);
  if (self.input_up) self.yspeed -= climbSpeed;
  if (self.input_down) self.yspeed += climbSpeed;
  // Comes before the side's own order, so down with attack wins over `flyattack` on both sides.
  if (self.input_down && self.input_attack && enter(self, self.moves.attackdown)) return;

  // A move started in this frame shows the pose reached by the time it is tested.
  self.action = poseAcross(self, Pose::hover);
  if (self.yspeed < 0 && rules.flightShowsRiseAtOnce) self.action = Pose::rising;
  for (const FlightChoice choice : rules.flightOrder) {
    if (tryInFlight(self, choice)) return;
    // On side 1, a ki volley started while descending to the right keeps the moving-right pose, as
    // it is tested before the charge; a guard, tested after it, starts from the falling pose.
    if (choice == FlightChoice::charge && self.yspeed != 0) {
      self.action = self.yspeed < 0 ? Pose::rising : Pose::falling;
    }
  }
  // Tested last, so a move pressed in the frame that touches the ground still starts as a flight
  // move.
  if (self.grounded) self.state = self.states.normal;
}

}  // namespace core::human
