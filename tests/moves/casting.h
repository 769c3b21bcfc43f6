#pragma once

#include <gtest/gtest.h>

#include "core/effects.h"
#include "moves/move_states.h"
#include "support/play.h"

namespace support {

/// A fight in which one fighter casts and the other, always a human, does nothing.
class Casting : public Play {
 public:
  static constexpr double floorY = 704;

  Casting(core::Controller controller, core::Look look) : isSide1_(controller == core::Controller::side1) {
    const core::LookInfo& info = core::infoOf(look);
    begin(info.character, info.character, isSide1_ ? core::Controller::side2 : controller);
    caster().form = info.form;
    caster().ki = 200;
    settle();
  }

  /// With the fighter and form that the routine belongs to.
  explicit Casting(const moves::Routine& routine)
      : Casting(routine.controller, core::lookOf(routine.character, routine.form)) {}

  core::Fighter& caster() { return isSide1_ ? p1() : p2(); }
  core::Fighter& target() { return caster().opponent(); }

  /// Puts both at rest, standing or hovering, and lets them turn to each other.
  void arrange(engine::Vec2 casterAt, engine::Vec2 targetAt) {
    for (const auto& [fighter, at] : {std::pair{&caster(), casterAt}, std::pair{&target(), targetAt}}) {
      fighter->place(at);
      fighter->halt();
      fighter->state = at.y < floorY ? fighter->states.fly : fighter->states.normal;
    }
    settle();
  }

  /// Runs the state's first frame, as if a decision or a charge had picked it.
  void enter(core::StateIndex state) {
    caster().state = state;
    run();
  }

  /// The frames until the caster is in another state.
  int runOutState() {
    const core::StateIndex state = caster().state;
    return runUntil([&] { return caster().state != state; });
  }

  bool runUntilAtRest() {
    const core::Fighter& self = caster();
    return runUntil([&] { return self.state == self.states.normal || self.state == self.states.fly; }) >= 0;
  }

  engine::Key key(core::Control control) const {
    using enum engine::Key;
    if (control == core::Control::charge) return isSide1_ ? Y : L;
    if (control == core::Control::ki) return isSide1_ ? F : B;
    return isSide1_ ? H : M;
  }

  /// The direction that makes a charge start the special; none for special 2.
  void leanFor(int special) {
    using enum engine::Key;
    if (special == 1) hold(isSide1_ ? S : Down);
    if (special == 3) hold(isSide1_ ? W : Up);
    if (special == 4) hold(target().x > caster().x ? (isSide1_ ? D : Right) : (isSide1_ ? A : Left));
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
    for (int slot = 0; slot < engine::Timers::slots; ++slot) caster().timers.stop(slot);
  }

  bool isSide1_;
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
