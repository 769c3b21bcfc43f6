/*
 * Builds the fighter record and answers the questions that state routines ask about the opponent,
 * the pose and the controls. Hits are passed on to the damage handlers when contacts are settled.
 */
#include "core/fighter.h"

#include "core/damage.h"

namespace core {

// Members are initialised in the order of their declaration, so `controller` must stay ahead of
// `side`, `states` and `action`, and `character` ahead of `formMax`. opponent() can be used only
// after both fighters are built.
Fighter::Fighter(Fight& inFight, const FighterKind& fighterKind, const MoveTable& moveTable)
    : Instance(fighterKind.kind, fighterKind.controller == Controller::side1 ? side1Start : side2Start),
      fight(inFight),
      character(fighterKind.character),
      controller(fighterKind.controller),
      side(controller == Controller::side1 ? side1 : side2),
      states(sharedStates[controller]),
      moves(moveTable),
      formMax(formMaxOf(character)),
      state(states.normal),
      // The computer's first decision is armed on entering the idle pose, so it must start in another.
      action(isIA() ? Pose::charge : Pose::idle) {
  mask = &bodyBox;
  (controller == Controller::side1 ? fight.player1 : fight.player2) = this;
}

bool Fighter::enterPose(Pose pose) {
  if (action == pose) return false;
  action = pose;
  clock.restart();
  return true;
}

HeightBand Fighter::opponentBand() const {
  constexpr double reach = 15;
  // Positive means that the opponent is further down, as y grows downwards: own y 200 against 180
  // gives -20, which is `above`, and against 210 gives 10, which is `level`.
  const double lower = opponent().y - y;
  if (engine::less(lower, -reach)) return HeightBand::above;
  if (engine::greater(lower, reach)) return HeightBand::below;
  return engine::greater(lower, -reach) && engine::less(lower, reach) ? HeightBand::level : HeightBand::none;
}

int Fighter::towardOpponent(int tie) const {
  const int direction = engine::sign(opponent().x - x);
  return direction == 0 ? tie : direction;
}

engine::Button Fighter::button(Control control) const {
  return buttonOf(fight.world.input, deviceOf(fight.world.input, controller), control);
}

void Fighter::stopChargeSounds() const {
  for (const engine::Sound* sound : side.chargeSounds) fight.world.audio.stop(*sound);
}

void Fighter::onContacts() {
  takeHits(*this);
}

}  // namespace core
