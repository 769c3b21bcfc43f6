/*
 * Supplies the one concrete fighter class and the check of which states a fighter may run. Each
 * step gathers input, updates footing and speeds, runs the routine of the stored state and then
 * shows the resulting pose. The state is a plain index, looked up among the shared states first
 * and among the moves after that. Timers can replace the state between steps, so the timer handler
 * also closes a cinematic that the replaced state can no longer end.
 */
#include "fighters/fighters.h"

#include <algorithm>
#include <cassert>

#include "core/motion.h"
#include "core/states/shared_states.h"
#include "fighters/computer/decisions.h"
#include "fighters/poses.h"
#include "moves/move_states.h"

namespace fighters {
namespace {

using core::Fighter;

/// The one frame step and the timer handlers of all 54 fighter kinds.
class SteeredFighter final : public Fighter {
 public:
  SteeredFighter(core::Fight& inFight, const core::FighterKind& fighterKind)
      : Fighter(inFight, fighterKind, moves::moveTableOf(fighterKind)) {
    sprite = &idleSpriteOf(fighterKind);
    if (isIA()) fight.world.random.reseed();
  }

  /// A pending timer acts on whatever state is running when it fires.
  void onTimer(int slot) override {
    const core::StateIndex interrupted = state;
    if (slot == core::shotTimer) {
      canShoot = true;
    } else if (slot == core::comboTimer) {
      closeComboWindow();
    } else if (slot == core::hurtGuardTimer) {
      canHurt = true;
    } else if (isIA()) {
      // The slots tested above mean the same for every fighter; the rest depend on who steers.
      decide(*this, slot);
    } else {
      onHumanTimer(slot);
    }
    // The state that was cut short would have ended the cinematic. Nobody can act until something does.
    if (state != interrupted && fight.special == side.cinematic) fight.endCinematic();
  }

  void draw(engine::Layer& layer) const override {
    if (!sprite) return;
    Instance::draw(layer);
    // std::get throws unless the last entry is a SpriteDraw, so Instance::draw must end by adding
    // one.
    auto& shown = std::get<engine::SpriteDraw>(layer.back());
    shown.sprite = drawnSprite(*this);
    // Worked out from the sprite really drawn, whose length may differ: a clock on picture 5 shows
    // picture 1 of a sprite with 4 pictures.
    shown.picture = clock.pictureOf(*shown.sprite);
    shown.airborne = !grounded;
  }

  void onStep() override {
    // The cast assigns only the input part of the fighter and leaves its other fields alone.
    if (!isIA()) static_cast<core::InputFlags&>(*this) = core::readInputFlags(fight.world.input, controller);
    ki = std::clamp(ki, 0.0, core::maxKi);
    if (engine::sign(xspeed) != 0) lastSpeed = xspeed;
    if (isIA() && state != moves.charge) stopChargeSounds();
    // The body is tested 10 units further along y, so a fighter slightly above the floor already
    // counts as grounded.
    grounded = core::touchesWall(body({0, footingReach}));
    // A pause must not keep a room that the director has just thrown away.
    if (input_pause && !fight.world.isLeavingRoom()) {
      // The world keeps only persistent rooms on leaving; without this the fight would start
      // afresh after the pause.
      fight.world.room().persistent = true;
      fight.world.goTo(core::room::PauseMenu);
    }
    core::applySpeeds(*this);
    runState();
    showPose(*this);
  }

 private:
  static constexpr double footingReach = 10;

  void runState() {
    if (const core::StateRoutine shared = core::findSharedState(state)) {
      shared(*this);
      return;
    }
    const moves::MoveState* move = moves::findMoveState(state);
    assert(move && "every state that is stored has a routine");
    move->run(*this);
  }

  void closeComboWindow() {
    canAttack = true;
    canAttack2 = canAttack3 = false;
    combo = 0;
  }

  void onHumanTimer(int slot) {
    switch (slot) {
      case core::groundStunTimer: state = states.normal; break;
      case core::airStunTimer: state = states.fly; break;
      case core::teleportTimer: canTeleport = true; break;
      case core::blockStunTimer: endBlockStun(); break;
      default: break;
    }
  }

  void endBlockStun() {
    canHurt = true;
    if (button(core::Control::block).held()) {
      state = grounded ? states.block : states.airBlock;
    } else {
      rest();
    }
  }
};

// Valid for shared states only. It relies on their indices lying in the order side 1, side 2,
// computer, which is why the highest bound is tested first.
core::Controller controllerOfSharedState(core::StateIndex state) {
  if (state >= core::IA_Normal) return core::Controller::computer;
  return state >= core::EnemyState_Entrance ? core::Controller::side2 : core::Controller::side1;
}

}  // namespace

Fighter& createFighter(core::Fight& fight, const core::FighterKind& kind) {
  return fight.world.create<SteeredFighter>(fight, kind);
}

// A shared state needs the right controller, a move the right character as well. An index that is
// neither gives false.
bool canRun(const Fighter& fighter, core::StateIndex state) {
  if (core::findSharedState(state)) return controllerOfSharedState(state) == fighter.controller;
  const moves::MoveState* move = moves::findMoveState(state);
  return move && move->routine.controller == fighter.controller && move->routine.character == fighter.character;
}

}  // namespace fighters
