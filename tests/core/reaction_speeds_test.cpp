/*
 * Puts a fighter into each reaction listed in the fixture and compares its speeds over two frames
 * with the written ones. Each row names a controller and a reaction, then gives one rule for the
 * speed across and one for the speed down. Every row is played in a new fight with the opponent on
 * either side.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "support/fixture.h"
#include "support/names.h"
#include "support/play.h"

namespace core {
namespace {

/// A speed that a reaction sets, or adds to, in each frame.
struct Written {
  bool adds;
  double by;

  // With 3 before and 0.5 by, adding gives 4 after two frames, while setting gives 0.5 after any
  // number.
  double after(int frames, double before) const { return adds ? before + frames * by : by; }
};

// A rule takes two fields, the word and then its number, so across is read from field 2 and down
// from field 4.
Written writtenAt(const support::FixtureRow& row, std::size_t field) {
  if (row[field] != "sets" && row[field] != "adds") throw std::invalid_argument("neither sets nor adds: " + row[field]);
  return {.adds = row[field] == "adds", .by = row.real(field + 1)};
}

/// The fighter hangs in the air, already moving, with the opponent on one side, and is put into the reaction.
TEST(ReactionSpeeds, EachControllersReactionsMoveTheFighterAsTheWrittenTablesSay) {
  // Neither is zero, because from rest a speed that is set and one that is added would look alike
  // after one frame.
  constexpr double acrossBefore = 2;
  constexpr double downBefore = 3;
  const std::vector<support::FixtureRow> rows = support::readFixture(CORE_FIXTURES "/reaction_speeds.txt");
  ASSERT_EQ(rows.size(), 12U) << "four reactions of three controllers";
  for (const support::FixtureRow& row : rows) {
    ASSERT_EQ(row.size(), 6U) << "line " << row.line;
    const Controller controller = support::controllerNamed(row[0], row.where());
    const Reaction reaction = support::reactionNamed(row[1], row.where());
    const Written across = writtenAt(row, 2);
    const Written down = writtenAt(row, 4);
    for (const int opponentSide : {left, right}) {
      support::Play play;
      play.begin(Character::Plom, Character::Ulrem,
                 controller == Controller::computer ? Controller::computer : Controller::side2);
      Fighter& self = controller == Controller::side1 ? play.p1() : play.p2();
      Fighter& opponent = self.opponent();
      // A timer still running from the start of the fight could otherwise act during the measured
      // frames.
      for (int slot = 0; slot < engine::Timers::slots; ++slot) self.timers.stop(slot);
      self.place({800, 500});
      opponent.place({800 + opponentSide * 300.0, opponent.y});
      self.state = self.states.reaction(reaction);
      // Across counts as positive away from the opponent. The check below multiplies by the same
      // sign again, so one written number serves both sides.
      self.xspeed = acrossBefore * -opponentSide;
      self.yspeed = downBefore;
      for (int frame = 1; frame <= 2; ++frame) {
        play.run();
        const std::string where = "line " + std::to_string(row.line) + ": " + row[0] + " " + row[1] + ", frame " +
                                  std::to_string(frame) + ", opponent to the " +
                                  (opponentSide == left ? "left" : "right");
        // Outside the reaction or on the ground other rules could set the speeds, so the
        // comparison would mean nothing.
        ASSERT_EQ(self.state, self.states.reaction(reaction)) << where;
        ASSERT_FALSE(self.grounded) << where;
        EXPECT_NEAR(self.xspeed * -opponentSide, across.after(frame, acrossBefore), 1e-9) << where << ", across";
        EXPECT_NEAR(self.yspeed, down.after(frame, downBefore), 1e-9) << where << ", down";
      }
    }
  }
}

}  // namespace
}  // namespace core
