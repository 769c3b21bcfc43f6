/*
 * Plays the computer's melee moves, one call of run a frame, from rows that hold all that differs
 * between them. On the first frame of the pose begin snaps, pins and turns; after that each frame
 * halts, lunges, makes the box when due and takes the exit at the end picture. During a cinematic
 * run returns early, at the step that the row's InCinematic names.
 */
#include "moves/computer_melee.h"

namespace moves {
namespace {

using core::Fighter;

void turnMirror(Fighter& self) {
  self.mirror = -1;  // At the opponent's own x it stays so, whichever way the art faces.
  // The argument is the answer for the opponent's own x, so there the fighter keeps his facing.
  self.look(self.towardOpponent(self.ahead()));
}

void begin(Fighter& self, const ComputerMeleeRow& row) {
  // The snap comes before the turns, so it lands by the mirror and facing that the fighter brought
  // along.
  if (isFinisher(row.routine.move)) row.snap.land(self);
  row.pin.holdOnEntry(self.opponent());
  if (row.resetsCombo) self.combo = 0;
  if (row.turns != Turns::facing) turnMirror(self);
  if (row.turns != Turns::mirror) self.driftToOpponent();
}

void run(Fighter& self, const ComputerMeleeRow& row) {
  const InCinematic pace = self.fight.isLive() ? InCinematic::carriesOn : row.inCinematic;

  row.pin.hold(self.opponent());
  // Leaving before enterPose puts off begin, and with it the snap, until the fight is live again.
  if (pace == InCinematic::waits) return;
  if (self.enterPose(row.pose)) begin(self, row);
  if (pace == InCinematic::coasts) return;
  // A halt here would wipe out the speed that the lunge added in earlier frames.
  if (!row.gathersSpeed) {
    self.halt();
    self.timers.arm(core::comboTimer, computerRoleOf(row.routine).window);
  }
  if (pace == InCinematic::halts) return;
  row.lunge.push(self);
  if (pace == InCinematic::lunges) return;
  row.box.makeIfDue(self);
  if (self.clock.hasReached(row.endPicture)) takeExit(self, row.exit);
}

}  // namespace

void bindComputerMelee(std::vector<MoveState>& states) {
  bindMeleeTables(
      states, run,
      {computerGroundHits(), computerFinishers(), computerDownAttacks(), computerAirHits(), computerFlyingHits()});
}

}  // namespace moves
