#include "kinds/frame_step.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/motion.h"
#include "core/states/shared_states.h"
#include "kinds/computer/decisions.h"
#include "kinds/poses.h"
#include "moves/move_states.h"

namespace kinds {
namespace {

using core::Fighter;

void endBlockStun(Fighter& self) {
  self.canHurt = true;
  if (self.button(core::Control::block).held()) {
    self.state = self.grounded ? self.states.block : self.states.airBlock;
  } else {
    self.rest();
  }
}

void onHumanTimer(Fighter& self, int slot) {
  switch (slot) {
    case core::groundStunTimer: self.state = self.states.normal; break;
    case core::airStunTimer: self.state = self.states.fly; break;
    case core::teleportTimer: self.canTeleport = true; break;
    case core::blockStunTimer: endBlockStun(self); break;
    default: break;
  }
}

/// What the one frame step does otherwise for a fighter steered by a player and one steered by the computer.
struct Steering {
  bool readsInput;
  bool reseedsWhenMade;                      ///< Each computer fighter rolls its dice afresh.
  bool silencesChargeOutsideCharge;          ///< Else the states that leave a charge stop its hum.
  void (*onTimer)(Fighter& self, int slot);  ///< The timers that are not the same for everyone.
};

constexpr Steering humanSteering{
    .readsInput = true, .reseedsWhenMade = false, .silencesChargeOutsideCharge = false, .onTimer = onHumanTimer};
constexpr Steering computerSteering{
    .readsInput = false, .reseedsWhenMade = true, .silencesChargeOutsideCharge = true, .onTimer = decide};

constexpr const Steering& steeringOf(core::Controller controller) {
  return controller == core::Controller::computer ? computerSteering : humanSteering;
}

/// The one frame step and the timer handlers of all 54 fighter kinds.
class SteeredFighter final : public Fighter {
 public:
  SteeredFighter(core::Fight& inFight, const core::FighterKind& fighterKind)
      : Fighter(inFight, fighterKind, moves::moveTableOf(fighterKind)) {
    sprite = &idleSpriteOf(fighterKind);
    if (steering().reseedsWhenMade) fight.world.random.reseed();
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
    } else {
      steering().onTimer(*this, slot);
    }
    // The state that was cut short would have ended the cinematic. Nobody can act until something does.
    if (state != interrupted && fight.special == side.cinematic) fight.endCinematic();
  }

  void draw(engine::Layer& layer) const override {
    if (!sprite) return;
    Instance::draw(layer);
    auto& shown = std::get<engine::SpriteDraw>(layer.back());
    shown.sprite = drawnSprite(*this);
    shown.picture = clock.pictureOf(*shown.sprite);
    shown.airborne = !grounded;
    // Where the camera has been pointed: the shake only trembles about it.
    const engine::View& view = fight.world.room().views[0];
    shown.clearance = engine::clearanceIn(engine::Box{0, 0, view.size.x, view.size.y}.moved(view.position), shown);
  }

  void onStep() override {
    if (steering().readsInput)
      static_cast<core::InputFlags&>(*this) = core::readInputFlags(fight.world.input, controller);
    ki = std::clamp(ki, 0.0, core::maxKi);
    if (engine::sign(xspeed) != 0) lastSpeed = xspeed;
    if (steering().silencesChargeOutsideCharge && state != moves.charge) stopChargeSounds();
    grounded = core::touchesWall(body({0, footingReach}));
    // A pause must not keep a room that the director has just thrown away.
    if (input_pause && !fight.world.isLeavingRoom()) {
      fight.world.room().persistent = true;
      fight.world.goTo(core::room::PauseMenu);
    }
    core::applySpeeds(*this);
    runState();
    showPose(*this);
  }

 private:
  static constexpr double footingReach = 10;

  const Steering& steering() const { return steeringOf(controller); }

  void runState() {
    if (const core::StateRoutine shared = core::findSharedState(state)) {
      shared(*this);
      return;
    }
    const moves::MoveState* move = moves::findMoveState(state);
    if (!move) {
      throw std::logic_error(std::string(kind().name) + " is in state " + std::to_string(state) +
                             ", which has no routine");
    }
    move->run(*this);
  }

  void closeComboWindow() {
    canAttack = true;
    canAttack2 = canAttack3 = false;
    combo = 0;
  }
};

}  // namespace

Fighter& createFighter(core::Fight& fight, const core::FighterKind& kind) {
  return fight.world.create<SteeredFighter>(fight, kind);
}

bool canRun(const Fighter& fighter, core::StateIndex state) {
  if (core::findSharedState(state)) return core::stateBlocks[fighter.controller].holdsShared(state);
  const moves::MoveState* move = moves::findMoveState(state);
  return move && move->routine.controller == fighter.controller && move->routine.character == fighter.character;
}

}  // namespace kinds
