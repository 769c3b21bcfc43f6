/*
 * Checks where a finisher that snaps to the opponent leaves the fighter: at an exact offset in
 * open space, and clear of walls and of the opponent in the arena's corners. Both tests set the
 * finisher's state directly, with no combo played up to it.
 */
#include "moves/melee_duel.h"

namespace {

using core::Controller;
using core::Look;
using engine::Vec2;
using support::Duel;

TEST(MeleeSnap, LandsWhereItsRowSays) {
  struct Case {
    Controller controller;
    Look look;
    int direction;
    // The fighter's position minus the opponent's. With the opponent on the right, x = -90 is
    // short of it and x = 80 beyond it; y = -15 is above.
    Vec2 fromOpponent;
  };
  // A snap stops 90 px short of the opponent, or 80 where the row or the computer's last hit says so, beyond it for a
  // negative distance, and 15 px above or below it where the row says so.
  for (const Case& c : {Case{Controller::side1, Look::Tavlo, core::right, {-90, 0}},
                        Case{Controller::side1, Look::Hestrel, core::left, {80, -15}},
                        Case{Controller::side1, Look::Dravik, core::right, {-90, -15}},
                        Case{Controller::side2, Look::Dravik, core::left, {90, 15}},
                        Case{Controller::computer, Look::Vexa, core::right, {-80, -15}},
                        Case{Controller::computer, Look::Tavlo, core::right, {80, 15}}}) {
    Duel duel(c.controller, c.look, c.direction, 100);
    duel.hoverBoth();
    duel.self().state = duel.self().moves.attack5;
    SCOPED_TRACE(duel.self().state);
    duel.run();
    EXPECT_TRUE(duel.started(core::soundTeleport));
    EXPECT_EQ(duel.self().position() - duel.foe().position(), c.fromOpponent);
  }
}

void finishInACorner(Duel& duel, core::StateIndex finisher, Vec2 corner) {
  core::Fighter& self = duel.self();
  duel.foe().place(corner);
  duel.foe().state = duel.foe().states.fly;
  self.state = finisher;
  // Walls are checked after every frame, overlap with the opponent only once the move is over. The
  // limit of 60 frames turns a move that never ends into a failure below.
  for (int frame = 0; frame < 60 && self.state == finisher; ++frame) {
    duel.run();
    ASSERT_FALSE(core::touchesWall(self.body())) << finisher << " in frame " << frame;
  }
  EXPECT_NE(self.state, finisher);
  EXPECT_FALSE(overlaps(self.body(), duel.foe().body())) << finisher;
}

// Each look and direction gets 24 fresh duels: three controllers, four corners and two finishers.
TEST(MeleeSnap, NeverBuriesAFighter) {
  support::forEachLookAndDirection([](Look look, int direction) {
    for (const Controller controller : {Controller::side1, Controller::side2, Controller::computer}) {
      for (const Vec2 corner : {Vec2{0, 0}, Vec2{0, 800}, Vec2{1500, 0}, Vec2{1500, 800}}) {
        for (const auto finisher : {&core::MoveTable::attack4, &core::MoveTable::attack5}) {
          Duel duel(controller, look, direction);
          finishInACorner(duel, duel.self().moves.*finisher, corner);
        }
      }
    }
  });
}

}  // namespace
