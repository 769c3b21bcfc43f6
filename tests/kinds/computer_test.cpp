/*
 * Plays fights against the computer on side 2 and checks what it decides and how it carries that
 * out. The tests start a seeded fight, set the situation by script, and then either roll one
 * decision thousands of times or run frames until something happens. Since the seeds are fixed, a
 * change in how many random numbers the game draws can shift the counts and wins without any rule
 * having changed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "kinds/computer/decisions.h"
#include "moves/move_states.h"
#include "support/play.h"

namespace kinds {
namespace {

using namespace core;
using engine::Key;

class Computer : public testing::Test, public support::Play {
 protected:
  // The seed goes in before the fight begins, so whatever the start draws is repeatable too.
  void beginAgainst(Character character, int seed = 1) {
    script("seed " + std::to_string(seed));
    begin(Character::Plom, character, Controller::computer);
  }

  // A move's state goes by its routine's name, the shared ones by the short words here. Any other
  // state makes at() throw, so an outcome nobody listed fails the test.
  std::string nameOf(StateIndex state) {
    const std::map<StateIndex, std::string> shared{
        {IA_MoveToPlayer, "walk"}, {IA_FlyToPlayer, "fly"},   {IA_Teleport, "teleport"}, {IA_Ki, "volley"},
        {IA_Block, "guard"},       {IA_AirBlock, "airGuard"}, {IA_Normal, "nothing"}};
    const moves::MoveState* move = moves::findMoveState(state);
    return move ? std::string(move->routine.name) : shared.at(state);
  }

  /// How many faces of a die of this size show each outcome.
  std::map<std::string, int> facesOf(int slot, int faces) {
    constexpr int rollsPerFace = 1000;
    std::map<std::string, int> counts;
    for (int roll = 0; roll < faces * rollsPerFace; ++roll) {
      // Each roll starts from the same state, and a decision that changes nothing is counted as
      // "nothing". No frame runs between rolls, so the situation does not drift.
      p2().state = IA_Normal;
      decide(p2(), slot);
      ++counts[nameOf(p2().state)];
    }
    // Rounds to the nearest face: 1,980 rolls give 2 and 1,400 give 1. An outcome too rare for a
    // face stays in the map with 0, so the comparison still fails on it.
    for (auto& [name, count] : counts) count = (count + rollsPerFace / 2) / rollsPerFace;
    return counts;
  }

  // Relies on the order of moves::Move: transform and whatever is listed after it count as
  // casting. Shared states have no move and give false.
  bool isCasting() {
    const moves::MoveState* move = moves::findMoveState(p2().state);
    return move && move->routine.move >= moves::Move::transform;
  }
};

// The cases sit on both sides of each limit. For chargeTimer, an opponent at 1097 is walked to, at
// 1098 nothing happens and at 1099 the attack comes, so a limit that is off by one pixel shows.
TEST_F(Computer, DecisionsGoByKiFootingDistanceAndFighter) {
  struct Case {
    Character character;
    int slot;
    std::string situation;
    // Outcomes by their number of faces. The sum is the size of the die: 2, 1 and 1 make four
    // faces, hence 4,000 rolls.
    std::map<std::string, int> faces;
  };
  using enum Character;
  // Ends in a semicolon so that more settings can follow, and a later one wins: adding "set p1.y
  // 689" replaces the 500.
  const std::string aloft = "set p1.y 500; set p1.state PlayerState_Fly;";
  // clang-format off
  const std::vector<Case> cases{
      {Vexa, idleDecisionTimer, "set p2.ki 30", {{"walk", 1}}},
      {Vexa, hoverDecisionTimer, "set p2.ki 99", {{"fly", 2}, {"teleport", 1}, {"volley", 1}}},
      {Vexa, idleDecisionTimer, "set p1.x 1067", {{"walk", 2}, {"teleport", 1}, {"IA_VexaSpecial2", 1}, {"volley", 1}}},
      {Vexa, idleDecisionTimer, "set p1.x 1068",
       {{"walk", 2}, {"teleport", 1}, {"IA_VexaSpecial2", 1}, {"volley", 1}, {"IA_VexaSpecial4", 1}}},
      {Selmic, hoverDecisionTimer, "set p1.x 1068",
       {{"fly", 2}, {"teleport", 1}, {"IA_SelmicSpecial2", 1}, {"volley", 1}}},
      {Pemric, hoverDecisionTimer, aloft,
       {{"fly", 2}, {"teleport", 1}, {"IA_PemricSpecial1", 1}, {"IA_PemricCharge", 1}, {"nothing", 1}}},
      {Tavlo, idleDecisionTimer, aloft + "set p2.ki 300; set p2.form 1",
       {{"fly", 2}, {"teleport", 1}, {"IA_TavloTKRSpecial1", 1}, {"IA_TavloTransform", 1}}},
      {Tavlo, idleDecisionTimer, aloft + "set p2.ki 300; set p2.form 2",
       {{"fly", 2}, {"teleport", 1}, {"IA_TavloTKMSpecial1", 1}}},
      // At the edge of the band the special has no outcome, and after standing a second die is rolled.
      {Vexa, idleDecisionTimer, aloft + "set p1.y 689; set p1.yspeed 0; set p2.ki 300",
       {{"fly", 12}, {"teleport", 6}, {"IA_VexaCharge", 1}, {"nothing", 1}}},
      {Vexa, recoveryTimer, "", {{"guard", 1}, {"walk", 1}}},
      {Vexa, chargeTimer, "set p1.x 1097", {{"walk", 1}}},
      {Vexa, chargeTimer, "set p1.x 1098", {{"nothing", 1}}},
      {Vexa, chargeTimer, "set p1.x 1099", {{"IA_VexaAttack", 1}}},
      {Vexa, chargeTimer, "set p1.x 1099; set p1.y 692; set p1.state PlayerState_Fly", {{"IA_VexaAirAttack", 1}}},
      {Vexa, chargeTimer, "set p1.x 1099; set p1.y 680; set p1.state PlayerState_Fly; set p2.ki 29", {{"IA_VexaCharge", 1}}},
  };
  // clang-format on
  for (const Case& each : cases) {
    beginAgainst(each.character);
    // One frame passes between the settings and the rolls, so the decision sees the positions as
    // that frame leaves them.
    script(each.situation + "; run 1");
    int faces = 0;
    for (const auto& [name, count] : each.faces) faces += count;
    EXPECT_EQ(facesOf(each.slot, faces), each.faces) << each.situation;
  }
}

TEST_F(Computer, TheFirstDecisionComesFortyFramesAfterTheIntro) {
  beginAgainst(Character::Ulrem);
  EXPECT_EQ(runUntil([&] { return p2().state != IA_Normal; }), 40) << "the computer's idle decision wait";
}

TEST_F(Computer, TheGroundApproachJumpsOverBlastsAndStandsStillAtExactlyThirty) {
  beginAgainst(Character::Ulrem);
  // At this distance the approach neither steps nor ends: 30 frames later the computer is still at
  // its start and in the same state.
  script("set p2.timer2 0; set p2.state IA_MoveToPlayer; set p1.x 1098; run 30");
  EXPECT_EQ(p2().position(), side2Start);
  EXPECT_EQ(p2().state, IA_MoveToPlayer);
  script("key F down; run 3");
  EXPECT_EQ(p2().action, Pose::rising);
}

TEST_F(Computer, TheAirApproachMatchesHeightBeforeItCrosses) {
  beginAgainst(Character::Ulrem);
  script("set p2.timer2 0; set p2.state IA_FlyToPlayer; set p1.y 480; set p1.state PlayerState_Fly");
  // Stops at the first frame with any sideways movement. The height must already match by then,
  // which proves the order of the two.
  runUntil([&] { return p2().x != side2Start.x; });
  EXPECT_EQ(p2().opponentBand(), HeightBand::level);
  runUntil([&] { return p2().state != IA_FlyToPlayer; });
  EXPECT_EQ(p2().state, p2().moves.flyattack);
}

/// Jumping out of a volley leaves its recovery pending, to fire into whatever the computer does next.
TEST_F(Computer, ADecisionThatCutsItsOwnCinematicShortDoesNotFreezeTheFight) {
  int cutShort = 0;
  for (int seed = 100; seed < 160; ++seed) {  // seeds among which it happens
    beginAgainst(Character::Tavlo, seed);
    for (int frame = 0; frame < 1500 && p1().hp > 0; ++frame) {
      // Both facts are read before the frame, as the frame changes them. A timer with 1 frame left
      // fires in the frame about to be played.
      const bool wasCasting = isCasting() && fight().special == CameraMode::side2Cinematic;
      const bool recovers = p2().timers.framesLeft(recoveryTimer) == 1;
      p2().state == IA_Ki ? tap(Key::W) : run();
      // Goes on only if the computer was casting in its own cinematic, the recovery fired in this
      // frame, and the cast is over.
      if (!wasCasting || !recovers || isCasting()) continue;
      ++cutShort;
      ASSERT_TRUE(fight().isLive()) << "seed " << seed;
    }
  }
  // Without a single such case, the check inside the loop would never have run and the test would
  // prove nothing.
  EXPECT_GT(cutShort, 0);
}

/// Not every time: a finisher can leave the computer exactly 15 px higher, or standing under a player who hovers, and
/// there it waits for the player to move.
TEST_F(Computer, EachOfTheEighteenDefeatsAPlayerWhoStandsStill) {
  for (int character = 0; character < characterCount; ++character) {
    int wins = 0;
    for (int seed = 0; seed < 20; ++seed) {
      beginAgainst(static_cast<Character>(character), seed);
      // runUntil gives -1 when the limit of 10,800 frames passes first, so a fight that stalls
      // counts as no win.
      if (runUntil([&] { return director()->player2Won; }, 3 * 60 * 60) != -1) ++wins;
    }
    // Five wins in twenty leave room for the stalled fights. The message names the last fight's
    // computer, which is the same character for all twenty seeds.
    EXPECT_GE(wins, 5) << p2().kind().name;
  }
}

}  // namespace
}  // namespace kinds
