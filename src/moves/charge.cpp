/*
 * Runs the charge moves from table rows: the fighter takes its pose, the aura lights up at a set
 * picture, and ki grows while an aura is there. bindCharges wraps each row in a MoveState whose
 * function is humanCharge or computerCharge, by the row's controller. Both go through keepAuraUp
 * and then gatherKi, and leave the move by changing the fighter's state: a human by a special or
 * by letting go of the button, the computer once its ki is full.
 */
#include "moves/charge.h"

#include "core/effects.h"
#include "core/screen_shake.h"
#include "core/states/computer_rules.h"
#include "core/states/human_rules.h"
#include "moves/sprites.h"

namespace moves {
namespace {

using core::Controller;
using core::Fighter;
using core::Pose;

constexpr engine::Kind objChargeSmoke2{"objChargeSmoke2"};
constexpr double kiPerFrame = 0.5;

Pose poseOf(const ChargeRow& row) {
  return row.routine.move == Move::aircharge ? Pose::airCharge : Pose::charge;
}

void playChargeSound(const Fighter& self, const ChargeRow& row) {
  if (row.scharge) {
    self.fight.world.audio.play(*row.scharge, row.priority, row.playback);
  } else if (const engine::Sound* sound = row.forms[self.form].sound) {
    self.fight.playSound(*sound, row.priority, row.playback);
  }
  if (row.addedLoop) self.fight.playSound(*row.addedLoop, 0, engine::Playback::looped);
}

void lightUp(const Fighter& self, const ChargeRow& row) {
  const ChargeGlow& glow = row.forms[self.form];
  core::makeFlash(self.fight, self.fight.viewCorner());
  core::makeChargeAura(self, *glow.aura, glow.depth);
  if (glow.sparks) core::makeEffect(self.fight, objChargeSmoke2, {self.x, self.y + 10}, sChargeSpark);
  if (row.shakesScreen) core::shakeScreen(self.fight.world, {.speedIn = 0.03, .speedOut = 0.023});
  playChargeSound(self, row);
}

void keepAuraUp(Fighter& self, const ChargeRow& row) {
  // With auraPicture at 6, the clock goes back to 4 each time it reaches 6, so pictures 4 and 5
  // repeat. The aura is looked for on each such pass, and lit again, with flash and sound, if it
  // has gone. chargeTable rejects an auraPicture below 2, which keeps the restart from going
  // negative.
  if (!self.clock.hasReached(row.auraPicture)) return;
  if (!core::hasChargeAura(self)) lightUp(self, row);
  self.clock.restart(row.auraPicture - 2);
}

/// Any aura of the fighter's side will do, even one left by another move.
void gatherKi(Fighter& self) {
  if (core::hasChargeAura(self) && !self.hasKi(core::maxKi)) self.ki += kiPerFrame;
}

// The order of the tests settles mixed input: in the air, down beats up and gives 1, while on the
// ground down is ignored. Leaning toward the opponent counts only on the ground, for 4, and 2 is
// what remains.
int chosenSpecial(const Fighter& self, bool inTheAir) {
  if (inTheAir && self.input_down) return 1;
  if (self.input_up) return 3;
  const int toward = self.towardOpponent(0);
  const bool leansIn = (toward == core::right && self.input_right) || (toward == core::left && self.input_left);
  return !inTheAir && leansIn ? 4 : 2;
}

/// Unlike everything else that costs ki, this asks for more than the price.
bool trySpecial(Fighter& self, const ChargeRow& row, bool inTheAir) {
  if (!self.input_ki || !engine::greater(self.ki, core::specialCost)) return false;
  // The sounds of all the row's forms are stopped, not just the current form's.
  for (const ChargeGlow& glow : row.forms) {
    if (glow.sound) self.fight.world.audio.stop(*glow.sound);
  }
  self.state = self.special(chosenSpecial(self, inTheAir));
  return true;
}

void humanCharge(Fighter& self, const ChargeRow& row) {
  const bool inTheAir = row.routine.move == Move::aircharge;
  const core::human::Rules& rules = core::human::rulesOf(self);

  self.xspeed = 0;
  self.yspeed = rules.groundChargeFalls && !inTheAir ? self.yspeed + Fighter::grav : 0;
  if (self.fight.isLive() || !row.posesOnlyInFight) self.enterPose(poseOf(row));
  // During a cinematic the speeds above are still set, but no aura, ki, special or button release
  // is handled.
  if (!self.fight.isLive()) return;

  keepAuraUp(self, row);
  // Returning here keeps a button released in the same frame from overwriting the special's state
  // with fly or normal.
  if (trySpecial(self, row, inTheAir)) return;
  gatherKi(self);
  if (!self.button(core::Control::charge).released()) return;
  // Under chargeEndsByFooting the present footing decides, so an air charge that has touched
  // ground ends in normal; otherwise it ends in fly because it began as an air charge.
  self.state = (rules.chargeEndsByFooting ? !self.grounded : inTheAir) ? self.states.fly : self.states.normal;
}

void computerCharge(Fighter& self, const ChargeRow& row) {
  self.halt();
  if (self.enterPose(Pose::charge))
    self.timers.arm(core::chargeTimer, self.fight.world.random.choose(core::computer::rules.chargeDecisionWaits));
  keepAuraUp(self, row);
  gatherKi(self);
  if (!self.hasKi(core::maxKi)) return;
  self.rest();
  if (row.removesAuraWhenFull) core::removeChargeAura(self);
}

MoveState bind(const ChargeRow& row) {
  const auto routine = row.routine.controller == Controller::computer ? computerCharge : humanCharge;
  // The state keeps a reference to the row, not a copy, so the charge tables must outlive the
  // states.
  MoveState state{row.routine, [&row, routine](Fighter& self) { routine(self, row); }};
  for (int form = 0; form <= core::formMaxOf(row.routine.character); ++form) {
    // The cue makes the sprite catalogue give the pose's sprite at least auraPicture + 2 pictures,
    // which leaves room for the picture that keepAuraUp waits for.
    state.cues.push_back({form, poseOf(row), row.auraPicture, row.auraPicture});
  }
  return state;
}

}  // namespace

void bindCharges(std::vector<MoveState>& states) {
  for (const std::span<const ChargeRow> table : {side1Charges(), side2Charges(), computerCharges()}) {
    for (const ChargeRow& row : table) states.push_back(bind(row));
  }
}

}  // namespace moves
