#include <set>
#include <vector>

#include "moves/melee_duel.h"

namespace {

using namespace core;
using support::Duel;

TEST(ComputerMelee, EveryMoveLandsAndEnds) {
  support::forEachLookAndDirection([](Look look, int direction) {
    const MoveTable& own = moves::moveTableOf(kindOf(infoOf(look).character, Controller::computer));
    for (const StateIndex move :
         {own.attack, own.attack2, own.attack3, own.attack4, own.attack5, own.attackdown, own.airattack, own.airattack2,
          own.airattack3, own.flyattack, own.flyattack2, own.flyattack3}) {
      Duel duel(Controller::computer, look, direction);
      duel.self().state = move;
      EXPECT_TRUE(duel.finishMove()) << move << " misses";
    }
  });
}

struct Situation {
  double gap;
  double ki;
  bool grounded = true;
  double opponentLower = 0;
  bool opponentGrounded = true;
};

/// Every state that the move is seen to leave for from its last picture.
std::set<StateIndex> exitsOf(Duel& duel, StateIndex move, const Situation& situation) {
  Fighter& self = duel.self();
  const moves::MoveState& state = *moves::findMoveState(move);
  self.ki = situation.ki;
  self.grounded = situation.grounded;
  duel.foe().grounded = situation.opponentGrounded;
  duel.foe().moveTo(self.position() + engine::Vec2{bodyBox.width() + situation.gap, situation.opponentLower});
  self.action = state.cues[0].pose;
  self.clock.restart(state.cues[0].last);

  std::set<StateIndex> seen;
  for (int trial = 0; trial < 100; ++trial) {
    self.state = move;
    state.run(self);
    seen.insert(self.state);
  }
  return seen;
}

struct ExitCase {
  StateIndex move;
  Situation situation;
  std::set<StateIndex> exits;
};

void expectExits(Duel& duel, const std::vector<ExitCase>& cases) {
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(exitsOf(duel, cases[i].move, cases[i].situation), cases[i].exits) << "case " << i;
  }
}

// The situations straddle what the exits turn on: a gap of 30, and ki of 100 for a special and 30 for a volley or a
// teleport.
TEST(ComputerMelee, ANearOpponentGetsTheNextHitByFooting) {
  Duel duel(Controller::computer, Look::Vexa);
  const MoveTable& own = duel.self().moves;
  expectExits(duel, {{own.attack, {.gap = 29.9, .ki = 300}, {own.attack2}},
                     {own.attack, {.gap = 0, .ki = 0, .opponentGrounded = false}, {own.flyattack2}},
                     {own.attack2, {.gap = 0, .ki = 0, .grounded = false}, {own.airattack3}},
                     {own.airattack, {.gap = 0, .ki = 0, .grounded = false}, {own.airattack2}},
                     {own.airattack2, {.gap = 0, .ki = 0}, {own.attack3}},
                     {own.flyattack, {.gap = 0, .ki = 0}, {own.flyattack2}},
                     {own.flyattack2, {.gap = 0, .ki = 0}, {own.flyattack3}}});
}

TEST(ComputerMelee, TheFollowUpGoesByKiFootingAndHeight) {
  Duel duel(Controller::computer, Look::TavloTKM);
  const MoveTable& own = duel.self().moves;
  const auto special = [&](int number) { return own.special(2, number); };
  constexpr bool airborne = false;
  expectExits(duel, {{own.attack2, {30, 100}, {IA_Ki, special(2), IA_MoveToPlayer}},
                     {own.attack2, {30, 100, true, -20}, {special(3), IA_Teleport, IA_MoveToPlayer}},
                     {own.attack2, {30, 100, true, 20}, {special(1), IA_Teleport, IA_MoveToPlayer}},
                     {own.attack2, {30, 100, true, 15}, {IA_Teleport, IA_MoveToPlayer}},
                     {own.attack2, {30, 30, airborne}, {IA_Ki, IA_Teleport, IA_FlyToPlayer}},
                     {own.attack2, {30, 29.9}, {IA_Normal}},
                     {own.attack2, {30, 29.9, airborne}, {IA_Fly}},
                     {own.attack, {30, 100, true, 20}, {IA_Teleport, IA_MoveToPlayer}},
                     {own.attack, {30, 100, airborne, 20}, {special(3), IA_Teleport, IA_FlyToPlayer}},
                     {own.airattack, {30, 100, airborne, 20}, {special(1), IA_Teleport, IA_FlyToPlayer}},
                     {own.airattack2, {30, 100, true, 20}, {IA_Teleport, IA_MoveToPlayer}},
                     {own.flyattack, {30, 100, airborne}, {IA_Ki, special(2), IA_Fly}},
                     {own.flyattack, {30, 99, airborne}, {IA_Ki, IA_Teleport, IA_FlyToPlayer}},
                     {own.flyattack2, {30, 100, airborne}, {IA_Ki, special(2), IA_FlyToPlayer}}});
}

TEST(ComputerMelee, TheHeavyHitsHaveTheirOwnExits) {
  Duel duel(Controller::computer, Look::Pemric);
  const MoveTable& own = duel.self().moves;
  constexpr bool airborne = false;
  expectExits(duel, {{own.attack3, {29, 30}, {own.attack4, own.attackdown, IA_Ki, IA_Teleport}},
                     {own.attack3, {30, 30}, {own.attack4, IA_Ki, IA_Teleport}},
                     {own.attack3, {0, 29}, {own.attack4, IA_MoveToPlayer}},
                     {own.attack4, {0, 30}, {own.attack5, IA_Ki, IA_Teleport}},
                     {own.attack4, {0, 29, airborne}, {own.attack5, IA_FlyToPlayer}},
                     {own.attack5, {29, 100}, {own.special(0, 3)}},
                     {own.attack5, {29, 99.5}, {IA_Normal}},
                     {own.attack5, {30, 99.5}, {IA_Ki, IA_Teleport, IA_MoveToPlayer}},
                     {own.attackdown, {29, 100}, {IA_FlyToPlayer, own.special(0, 1)}},
                     {own.attackdown, {30, 300}, {IA_FlyToPlayer}},
                     {own.airattack3, {29, 30}, {own.attackdown, IA_Ki, IA_Teleport}},
                     {own.airattack3, {29, 29}, {own.attackdown, IA_FlyToPlayer}},
                     {own.airattack3, {30, 30, airborne}, {IA_FlyToPlayer, IA_Ki, IA_Teleport}},
                     {own.airattack3, {30, 30}, {IA_FlyToPlayer}},
                     {own.airattack3, {30, 29}, {own.airattack3}},
                     {own.flyattack3, {29, 100}, {IA_FlyToPlayer, own.attackdown, own.special(0, 2)}},
                     {own.flyattack3, {30, 300}, {IA_FlyToPlayer}}});
}

TEST(ComputerMelee, FightersWithFormsLeaveTheFlyingStringDifferently) {
  Duel duel(Controller::computer, Look::DravikTKR);
  const MoveTable& own = duel.self().moves;
  expectExits(duel, {{own.flyattack3, {29, 100}, {IA_FlyToPlayer, own.attackdown, own.special(1, 3)}},
                     {own.flyattack3, {30, 100}, {own.special(1, 2), IA_Ki}},
                     {own.flyattack3, {30, 99}, {IA_FlyToPlayer}}});
}

TEST(ComputerMelee, ACinematicHoldsBackWhatEachMoveSays) {
  struct Case {
    Look look;
    StateIndex MoveTable::*move;
    bool begins;
    double xspeed;
    bool ends = false;
  };
  constexpr double earlierSpeed = -0.1;
  // The lunges are the rows' 0.3 and 0.8.
  for (const Case& c :
       {Case{Look::Vexa, &MoveTable::attack, true, 0}, Case{Look::Vexa, &MoveTable::attack3, true, earlierSpeed},
        Case{Look::Vexa, &MoveTable::attack4, false, earlierSpeed},
        Case{Look::Pemricteen, &MoveTable::airattack, true, -0.3},
        Case{Look::Quorin, &MoveTable::airattack, true, 0.8, true}}) {
    Duel duel(Controller::computer, c.look, right, 200);
    Fighter& self = duel.self();
    const StateIndex move = self.moves.*c.move;
    SCOPED_TRACE(move);
    duel.fight().special = CameraMode::side1Cinematic;
    self.state = move;
    self.xspeed = earlierSpeed;
    self.facing = left;
    duel.run(31);
    EXPECT_EQ(self.action != Pose::idle, c.begins);
    EXPECT_DOUBLE_EQ(self.xspeed, c.xspeed);
    EXPECT_EQ(self.state != move, c.ends);
  }
}

TEST(ComputerMelee, DraviksThirdHitGathersSpeed) {
  Duel duel(Controller::computer, Look::Dravik, right, 200);
  duel.self().state = duel.self().moves.attack3;
  duel.run(20);
  EXPECT_NEAR(duel.self().xspeed, 6, engine::tolerance) << "a lunge of 0.3 in each of 20 frames";
}

TEST(ComputerMelee, TavloMakesHisFirstBoxBehindHimself) {
  Duel duel(Controller::computer, Look::TavloTKR);
  duel.self().state = duel.self().moves.attack;
  duel.run(16);
  const auto* box = duel.newBox();
  ASSERT_NE(box, nullptr);
  EXPECT_DOUBLE_EQ(box->at.x, duel.self().x - 15) << "the row's box 15 px behind";
  EXPECT_EQ(box->instance->sprite->name, "TavloTKRHitbox1");
}

}  // namespace
