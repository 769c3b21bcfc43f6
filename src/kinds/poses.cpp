/*
 * Turns a fighter's controller, character, form and pose code into the sprite, facing and clock
 * speed that it shows, by way of the sprite catalogue. showPose writes the result into the
 * fighter; drawnSprite only reads it, and swaps in the previous form's sprite where a
 * transformation ends. A new pose code therefore has no effect on what is drawn until showPose has
 * run.
 */
#include "kinds/poses.h"

#include "kinds/sprite_catalogue.h"

namespace kinds {
namespace {

using core::Pose;

void turn(core::Fighter& self, Turn rule) {
  switch (rule) {
    case Turn::keep: break;
    case Turn::toOpponentElseLeft: self.look(self.towardOpponent(core::left)); break;
    case Turn::toOpponentElseRight: self.look(self.towardOpponent(core::right)); break;
    case Turn::left: self.look(core::left); break;
  }
}

/// A mirrored fighter walks with the other sprite, which then goes the way it moves.
Pose mirrored(Pose pose) {
  return pose == Pose::movingLeft ? Pose::movingRight : pose == Pose::movingRight ? Pose::movingLeft : pose;
}

}  // namespace

void showPose(core::Fighter& self) {
  const SpriteCatalogue& catalogue = SpriteCatalogue::get();
  const auto entryOf = [&](Pose pose) -> auto& {
    return catalogue.entry(self.controller, self.character, self.form, pose);
  };

  const PoseRow& row = entryOf(self.action).row;
  if (row.shows == PoseRow::Shows::whatItDid) return;
  turn(self, row.turn);
  // The turn comes first because this choice depends on the mirror that it leaves. With the mirror
  // at -1, movingLeft takes movingRight's sprite but keeps the speed of its own row.
  self.sprite = entryOf(self.mirror < 0 ? mirrored(self.action) : self.action).sprite;
  self.clock.speed = row.speed;
}

const engine::Sprite* drawnSprite(const core::Fighter& self) {
  const bool resting = self.state == self.states.normal || self.state == self.states.fly;
  // Form 0 has to leave here, because the lookup of form - 1 below would otherwise ask slotOf for
  // form -1, which it does not check.
  if (self.action != Pose::transform || !resting || self.form == 0) return self.sprite;
  const SpriteCatalogue& catalogue = SpriteCatalogue::get();
  if (self.sprite != catalogue.entry(self.controller, self.character, self.form, Pose::transform).sprite) {
    return self.sprite;
  }
  return catalogue.entry(self.controller, self.character, self.form - 1, Pose::transform).sprite;
}

const engine::Sprite& idleSpriteOf(const core::FighterKind& kind) {
  return *SpriteCatalogue::get().entry(kind.controller, kind.character, 0, Pose::idle).sprite;
}

}  // namespace kinds
