/*
 * Turns every row of the three transformation tables into a move state that drives the fighter by
 * its clock. While the state runs, the fighter is halted in the transform pose until the flash
 * picture comes up, and at the row's end the form goes up by one and the fighter rests. The form
 * doesn't change before that, so the same flash entry serves from start to finish.
 */
#include "moves/transformation.h"

#include "core/effects.h"
#include "core/screen_shake.h"

namespace moves {
namespace {

using core::Fighter;
using Payment = TransformationRow::Payment;

void flare(Fighter& self, const TransformationRow& row, const TransformationFlash& flash) {
  core::Fight& fight = self.fight;
  if (row.pays == Payment::atFlash) self.ki -= core::transformCost;
  if (row.flashClearsAuras) core::removeChargeAura(self);
  fight.special = self.side.cinematic;
  core::shakeScreen(fight.world, {.speedIn = 0.03, .speedOut = 0.03});
  core::makeFlash(fight, fight.viewCorner() - engine::Vec2{500, 300});
  if (flash.aura) core::makeChargeAura(self, *flash.aura, flash.depth);
  if (flash.sound) fight.playSound(*flash.sound);
}

void finish(Fighter& self, const TransformationRow& row, const TransformationFlash& flash) {
  engine::Audio& audio = self.fight.world.audio;
  if (row.pays == Payment::atEnd) self.ki -= core::transformCost;
  if (row.endStopsFlashSound) audio.stop(*flash.sound);
  for (const engine::Sound* sound : row.closingSounds) {
    if (sound) audio.play(*sound, 1);
  }
  ++self.form;
  self.fight.special = core::CameraMode::fight;
  self.rest();
}

void transform(Fighter& self, const TransformationRow& row) {
  self.halt();
  // The flashes are indexed by the form being left, and the top form has none, so this return has
  // to come before the lookup below.
  if (self.form >= self.formMax) {
    self.rest();
    return;
  }
  self.enterPose(core::Pose::transform);
  if (!row.cinematicWaitsForFlash) self.fight.special = self.side.cinematic;
  if (row.openingAura && self.clock.isAt(0) && (row.openingAuraStacks || !core::hasChargeAura(self))) {
    core::makeChargeAura(self, *row.openingAura, auraKindDepth);
  }

  const TransformationFlash& flash = row.flashes[self.form];
  if (self.clock.isAt(flash.picture)) flare(self, row, flash);
  // The aura can be dereferenced without a check because the table rejects a row that has a
  // rekindle sound but lacks an aura in a flash it can reach.
  if (row.rekindleSound && self.clock.isPast(flash.picture) && !core::hasChargeAura(self)) {
    core::makeChargeAura(self, *flash.aura, flash.depth);
    self.fight.playSound(*row.rekindleSound);
  }
  if (self.clock.hasReached(row.end)) finish(self, row, flash);
}

MoveState bind(const TransformationRow& row) {
  // The lambda holds a reference to the row, so the tables must outlive the states.
  MoveState state{row.routine, [&row](Fighter& self) { transform(self, row); }};
  for (int form = 0; form < core::formMaxOf(row.routine.character); ++form) {
    state.cues.push_back({form, core::Pose::transform, row.flashes[form].picture, row.end});
  }
  return state;
}

}  // namespace

void bindTransformations(std::vector<MoveState>& states) {
  for (const std::span<const TransformationRow> table :
       {side1Transformations(), side2Transformations(), computerTransformations()}) {
    for (const TransformationRow& row : table) states.push_back(bind(row));
  }
}

}  // namespace moves
