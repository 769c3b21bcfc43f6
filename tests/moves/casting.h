#pragma once

#include <gtest/gtest.h>

#include "core/effects.h"
#include "moves/mirror_match.h"
#include "moves/move_states.h"

namespace support {

/// A fight in which one fighter casts and the other, always a human, does nothing.
class Casting : public MirrorMatch {
 public:
  static constexpr double floorY = 704;
  /// Where a fighter stands against the ceiling and the walls.
  static constexpr double ceilingY = core::freeSpace.top - core::bodyBox.top;
  static constexpr double leftWallX = core::freeSpace.left - core::bodyBox.left;
  static constexpr double rightWallX = core::freeSpace.right - core::bodyBox.right;

  Casting(core::Controller controller, core::Look look) : MirrorMatch(controller, look) {
    self().ki = 200;
    settle();
  }

  /// With the fighter and form that the routine belongs to.
  explicit Casting(const moves::Routine& routine)
      : Casting(routine.controller, core::lookOf(routine.character, routine.form)) {}

  /// Puts both at rest, standing or hovering, and lets them turn to each other.
  void arrange(engine::Vec2 casterAt, engine::Vec2 targetAt) {
    for (const auto& [fighter, at] : {std::pair{&self(), casterAt}, std::pair{&foe(), targetAt}}) {
      fighter->place(at);
      fighter->halt();
      fighter->state = at.y < floorY ? fighter->states.fly : fighter->states.normal;
    }
    settle();
  }

  /// Runs the state's first frame, as if a decision or a charge had picked it.
  void enter(core::StateIndex state) {
    self().state = state;
    run();
  }

  /// The frames until the caster is in another state.
  int runOutState() {
    const core::StateIndex state = self().state;
    return runUntil([&] { return self().state != state; });
  }

  bool runUntilAtRest() {
    return runUntil([&] { return self().state == self().states.normal || self().state == self().states.fly; }) >= 0;
  }

  engine::Key key(core::Control control) const {
    using enum engine::Key;
    if (control == core::Control::charge) return ownKey(Y, L);
    if (control == core::Control::ki) return ownKey(F, B);
    return ownKey(H, M);
  }

  /// The direction that makes a charge start the special; none for special 2.
  void leanFor(int special) {
    using enum engine::Key;
    if (special == 1) hold(ownKey(S, Down));
    if (special == 3) hold(ownKey(W, Up));
    if (special == 4) hold(foe().x > self().x ? ownKey(D, Right) : ownKey(A, Left));
  }

  /// Holds the charge button and runs the charge's first frame.
  void startCharge() {
    hold(key(core::Control::charge));
    run(2);
  }

 private:
  /// Leaves the computer with no decision pending.
  void settle() {
    run(2);
    for (int slot = 0; slot < engine::Timers::slots; ++slot) self().timers.stop(slot);
  }
};

/// Runs the check for every form of every fighter under each of the controllers.
template <class Check>
void forEveryLook(std::initializer_list<core::Controller> controllers, Check check) {
  for (const core::Controller controller : controllers) {
    for (const core::LookInfo& look : core::looks) {
      SCOPED_TRACE(testing::Message() << core::kindOf(look.character, controller).kind.name << " form " << look.form);
      check(controller, look);
    }
  }
}

inline constexpr auto bothHumans = {core::Controller::side1, core::Controller::side2};
inline constexpr auto allControllers = {core::Controller::side1, core::Controller::side2, core::Controller::computer};

}  // namespace support
