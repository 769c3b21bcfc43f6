#include "moves/own_hold.h"

#include "core/special_bodies.h"
#include "moves/forms.h"

namespace moves {
namespace {

using core::Fighter;

void carrySlash(const Fighter& self, int special) {
  for (const int direction : {core::left, core::right}) {
    self.fight.world.forEach(self.side.projectiles[special - 1].flying(direction), [&](engine::Instance& slash) {
      slash.moveTo(self.position());
      slash.mirror = self.mirror;
    });
  }
}

void hold(Fighter& self, const OwnHoldRow& row) {
  const int special = row.routine.special();
  // In every frame, so a special that the opponent starts meanwhile loses its cinematic.
  self.fight.endCinematic();
  // On both sides `facing` points away from the opponent here, whatever `drift` would make of it.
  if (self.enterPose(core::holdPose(special)) && row.setsFacing) self.facing = -self.towardOpponent(core::right);

  if (row.stopsAcross) self.xspeed = 0;
  self.xspeed -= row.push * self.facing;
  self.yspeed -= row.lift;
  if (row.carriesSlash) carrySlash(self, special);

  if (!self.clock.hasReached(row.end)) return;
  core::removeProjectiles(self, special);
  self.rest();
}

MoveState bind(const OwnHoldRow& row, std::span<const OwnHoldRow> table) {
  MoveState state{row.routine, [&row](Fighter& self) { hold(self, row); }};
  for (const int form : formsServedBy(row.routine, table)) {
    state.cues.push_back({form, core::holdPose(row.routine.special()), 0, row.end});
  }
  return state;
}

}  // namespace

void bindOwnHolds(std::vector<MoveState>& states) {
  for (const std::span<const OwnHoldRow> table : {side1OwnHolds(), side2OwnHolds(), computerOwnHolds()}) {
    for (const OwnHoldRow& row : table) states.push_back(bind(row, table));
  }
}

}  // namespace moves
