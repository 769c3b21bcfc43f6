#pragma once

#include <gtest/gtest.h>

#include <string>

#include "moves/mirror_match.h"
#include "moves/move_states.h"

namespace support {

/// A fight in which one fighter attacks and the other stands by.
class Duel : public MirrorMatch {
 public:
  /// The opponent stands in `direction`, with `gap` px between the bodies.
  Duel(core::Controller controller, core::Look look, int direction = core::right, double gap = 30)
      : MirrorMatch(controller, look) {
    self().x = core::freeSpace.centre().x;
    foe().x = self().x + direction * (core::bodyBox.width() + gap);
    run(2);
    if (self().isIA()) self().timers.stop(core::idleDecisionTimer);
  }

  engine::Key attackKey() const { return ownKey(engine::Key::R, engine::Key::J); }
  engine::Key jumpKey() const { return ownKey(engine::Key::W, engine::Key::Up); }
  engine::Key downKey() const { return ownKey(engine::Key::S, engine::Key::Down); }

  void hoverBoth() {
    for (core::Fighter* fighter : {&self(), &foe()}) {
      fighter->y = 550;
      fighter->state = fighter->states.fly;
    }
    run(2);
  }

  /// Runs the current move to its end, which must come, and returns whether it hurt the opponent.
  bool finishMove() {
    const core::StateIndex move = self().state;
    const double health = foe().hp;
    EXPECT_GE(runUntil([&] { return self().state != move; }, 60), 0) << move << " does not end";
    return foe().hp < health;
  }

  /// The melee box that the last frame made, or null.
  const engine::World::Creation* newBox() {
    for (const engine::World::Creation& made : world().creations()) {
      if (made.instance->is(*self().side.attackParent)) return &made;
    }
    return nullptr;
  }
};

/// Calls `check(look, direction)` for every form of every fighter, with the opponent on either side.
template <class Check>
void forEachLookAndDirection(Check check) {
  for (const core::LookInfo& info : core::looks) {
    for (const int direction : {core::left, core::right}) {
      SCOPED_TRACE(std::string(info.spritePrefix) + (direction == core::left ? " to the left" : " to the right"));
      check(info.look, direction);
    }
  }
}

}  // namespace support
