#include "moves/melee_duel.h"

namespace kinds {
namespace {

using core::Controller;

class ComboWindow : public testing::TestWithParam<Controller> {};

INSTANTIATE_TEST_SUITE_P(Sides, ComboWindow, testing::Values(Controller::side1, Controller::side2),
                         [](const auto& side) { return side.param == Controller::side1 ? "Side1" : "Side2"; });

/// Hit 3 lands and leaves the finisher stage at 1. Once the window has closed, a jab and a press after it are a jab
/// and nothing: the stage went with the window.
TEST_P(ComboWindow, ClosingItForgetsTheFinisherStage) {
  support::Duel duel(GetParam(), core::Look::Pemric);
  core::Fighter& self = duel.self();
  duel.tap(duel.attackKey());
  for (const core::StateIndex hit : {self.moves.attack, self.moves.attack2, self.moves.attack3}) {
    ASSERT_EQ(self.state, hit);
    duel.run();
    if (hit != self.moves.attack3) duel.tap(duel.attackKey());
    ASSERT_TRUE(duel.finishMove()) << hit << " misses";
  }
  ASSERT_EQ(self.combo, 1);
  ASSERT_GE(duel.runUntil([&] { return self.canAttack; }, 60), 0);
  EXPECT_EQ(self.combo, 0);

  duel.tap(duel.attackKey());
  ASSERT_EQ(self.state, self.moves.attack);
  duel.finishMove();
  ASSERT_EQ(self.state, self.states.normal);
  ASSERT_FALSE(self.canAttack);
  duel.tap(duel.attackKey());
  EXPECT_NE(self.state, self.moves.attack4);
  EXPECT_EQ(self.state, self.states.normal);
}

}  // namespace
}  // namespace kinds
