#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

#include "moves/move_states.h"
#include "support/play.h"

namespace moves {
namespace {

using testing::HasSubstr;

TEST(Registry, TwoRowsOfDifferentTablesWithOneIndexAreNamedInEveryBuild) {
  // Constants, as the game's rows are: some versions of clang, 14 among them, build a routine wrongly where its
  // consteval constructor is called for a routine made at run time.
  static constexpr std::array<Routine, 3> routines{
      {{21, "PlayerState_TavloAttack"}, {22, "PlayerState_TavloAttack2"}, {21, "PlayerState_PemricAttack"}}};
  const std::vector<MoveState> rows{{routines[0]}, {routines[1]}, {routines[2]}};
  try {
    indexByState(rows);
    FAIL() << "the clash went unnoticed";
  } catch (const std::logic_error& error) {
    EXPECT_THAT(error.what(), HasSubstr("21: PlayerState_TavloAttack and PlayerState_PemricAttack"));
  }
  const std::vector<const MoveState*> byIndex = indexByState(std::span(rows).first(2));
  ASSERT_GT(byIndex.size(), 23u) << "a slot for every state";
  EXPECT_EQ(byIndex[22], &rows[1]);
  EXPECT_EQ(byIndex[23], nullptr);
}

TEST(Registry, AFighterInAStateWithoutARoutineStopsTheGameAndSaysWhich) {
  support::Play play;
  play.begin(core::Character::Tavlo, core::Character::Vexa);
  play.p2().state = core::stateCount;  // One past the last state.
  EXPECT_THAT([&] { play.run(); },
              testing::ThrowsMessage<std::logic_error>(HasSubstr("objVexa2 is in state 1140, which has no routine")));
}

}  // namespace
}  // namespace moves
