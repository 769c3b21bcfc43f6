/*
 * Plays the melee moves of both human sides from their rows, one call of run a frame. Attack
 * presses during a move set a flag on the fighter, and end reads it to choose between the next hit
 * and a resting state. For example, attack clears canAttack, a press sets canAttack2, and at the
 * end picture the fighter goes on to attack2, which clears canAttack2 in turn.
 */
#include "moves/human_melee.h"

namespace moves {
namespace {

using core::Fighter;

bool resetsCombo(const HumanMeleeRow& row, ComboReset when) {
  return row.comboReset == when || row.comboReset == ComboReset::onEntryAndAtEnd;
}

void begin(Fighter& self, const HumanMeleeRow& row) {
  // The drift is set last, so that it is taken from the place where the snap has put the fighter.
  if (isFinisher(row.routine.move)) row.snap.land(self);
  row.pin.holdOnEntry(self.opponent());
  if (resetsCombo(row, ComboReset::onEntry)) self.combo = 0;
  self.driftToOpponent();
}

void end(Fighter& self, const HumanMeleeRow& row) {
  if (resetsCombo(row, ComboReset::atEnd)) self.combo = 0;
  // A role with a chain needs a row with queues, because the flag is read through that pointer. On
  // side 1 attackdown queues canAttack2 but has no chain, so it ends by endsIn and leaves the flag
  // set.
  if (const auto chain = humanRoleOf(row.routine).chain; chain && self.*row.queues) {
    self.state = self.moves.*chain;
  } else if (row.endsIn == EndsIn::eitherByFooting) {
    self.rest();
  } else {
    self.state = row.endsIn == EndsIn::fly ? self.states.fly : self.states.normal;
  }
}

void run(Fighter& self, const HumanMeleeRow& row) {
  // Each row has one switch point, so at most one of the four calls below can fire. Leaving this
  // way skips end, and with it a combo reset at the end.
  const auto switchesDown = [&](DownSwitch point) {
    if (row.downSwitch != point || !self.input_down || !self.input_attack) return false;
    self.state = self.moves.attackdown;
    return true;
  };

  row.pin.hold(self.opponent());
  // The halt clears last frame's lunge, so the push below sets a steady speed and does not build
  // up.
  self.halt();
  if (const AttackFlag cleared = humanRoleOf(row.routine).clears) self.*cleared = false;
  self.timers.arm(core::comboTimer, row.window);
  if (self.enterPose(row.pose)) {
    begin(self, row);
  } else if (row.followsByMirror != 0) {
    // Only the height follows the opponent; x stays the fighter's own.
    self.place({self.x, self.opponent().y + row.followsByMirror * self.mirror});
  }

  if (switchesDown(DownSwitch::beforeBox)) return;
  row.box.makeIfDue(self);
  if (switchesDown(DownSwitch::afterBox)) return;
  if (row.queues && self.input_attack) self.*row.queues = true;
  if (switchesDown(DownSwitch::afterQueue)) return;
  row.lunge.push(self);
  if (switchesDown(DownSwitch::afterLunge)) return;
  if (self.clock.hasReached(row.endPicture)) end(self, row);
}

}  // namespace

void bindHumanMelee(std::vector<MoveState>& states) {
  bindMeleeTables(states, run,
                  {side1GroundHits(), side1Finishers(), side1DownAttacks(), side1AirHits(), side1FlyingHits(),
                   side2GroundHits(), side2Finishers(), side2DownAttacks(), side2AirHits(), side2FlyingHits()});
}

}  // namespace moves
