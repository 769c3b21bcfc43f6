/*
 * Plays the melee moves of the two human sides frame by frame and checks which hit follows which,
 * what lands and how the fighter moves. Tests of whole strings begin with a key press and go
 * through playString, which needs the first hit to be running already; startFinisher then brings
 * the fighter from the ground string to its fourth and fifth hits. Where a single hit matters, a
 * test sets the fighter's state to it directly and counts frames from there. Each case builds a
 * new Duel, so no position, timer or combo count carries over.
 */
#include "moves/melee_duel.h"

namespace {

using core::Controller;
using core::Look;
using core::StateIndex;
using support::Duel;

/// Plays a string that has just been started, asking for each next hit. Every hit must come, land and end.
void playString(Duel& duel, std::initializer_list<StateIndex> hits) {
  for (const StateIndex hit : hits) {
    ASSERT_EQ(duel.self().state, hit);
    // The press has to fall inside the running hit to ask for the next one, whose state the
    // following pass then checks.
    duel.run();
    duel.tap(duel.attackKey());
    EXPECT_TRUE(duel.finishMove()) << hit << " misses";
  }
}

// Makes the opening press itself, because playString checks the first hit before it touches a key.
void playGroundString(Duel& duel) {
  const core::MoveTable& moves = duel.self().moves;
  duel.tap(duel.attackKey());
  playString(duel, {moves.attack, moves.attack2, moves.attack3});
}

/// Gets back to the floor, by a dive if it is far, and lets a knockback run out if the combo window allows.
void startFinisher(Duel& duel) {
  core::Fighter& self = duel.self();
  // Heights grow downwards, so this holds for a fighter more than 30 px above the starting height.
  if (self.y < core::side1Start.y - 30) {
    duel.tap(duel.jumpKey());
    duel.hold(duel.downKey());
  }
  duel.runUntil([&] { return self.grounded && self.state == self.states.normal; }, 20);
  // Down must be up again before the attack key is pressed, or the press would ask for attackdown,
  // as in tapDownAndAttack.
  duel.release(duel.downKey());
  const StateIndex knockback = duel.foe().states.reaction(core::Reaction::knockback);
  // Waiting ends with three frames of the combo timer left, so that the press below still counts
  // towards the combo even if the opponent is still being knocked back.
  duel.runUntil([&] { return duel.foe().state != knockback || self.timers.framesLeft(core::comboTimer) <= 3; });
  duel.tap(duel.attackKey());
}

// Down goes first, so that it is already held in the frame that sees the attack press.
void tapDownAndAttack(Duel& duel) {
  duel.hold(duel.downKey());
  duel.tap(duel.attackKey());
  duel.release(duel.downKey());
}

class HumanMelee : public testing::TestWithParam<Controller> {};

INSTANTIATE_TEST_SUITE_P(Sides, HumanMelee, testing::Values(Controller::side1, Controller::side2),
                         [](const auto& side) { return side.param == Controller::side1 ? "Side1" : "Side2"; });

// The ground string gives hits one to three and each pass of the loop one finisher. A landed fifth
// hit must close the combo, hence the count of 0.
TEST_P(HumanMelee, EveryFighterLandsTheFiveHitCombo) {
  support::forEachLookAndDirection([](Look look, int direction) {
    Duel duel(GetParam(), look, direction);
    const core::Fighter& self = duel.self();
    playGroundString(duel);
    for (const StateIndex finisher : {self.moves.attack4, self.moves.attack5}) {
      startFinisher(duel);
      ASSERT_EQ(self.state, finisher);
      ASSERT_TRUE(duel.finishMove()) << finisher << " misses";
    }
    EXPECT_EQ(self.state, self.states.normal);
    EXPECT_EQ(self.combo, 0);
  });
}

TEST_P(HumanMelee, EveryAirStringLandsWithoutFalling) {
  support::forEachLookAndDirection([](Look look, int direction) {
    Duel duel(GetParam(), look, direction);
    const core::Fighter& self = duel.self();
    duel.tap(duel.jumpKey());
    duel.tap(duel.attackKey());
    // The speed left from the jump still moves the fighter by one step. From then on the string
    // must hold it at that exact height, with no fall between hits.
    const double height = self.y + self.yspeed;
    playString(duel, {self.moves.airattack, self.moves.airattack2, self.moves.airattack3});
    EXPECT_EQ(self.state, self.states.normal);
    EXPECT_DOUBLE_EQ(self.y, height);
  });
}

TEST_P(HumanMelee, EveryFlyingStringLands) {
  support::forEachLookAndDirection([](Look look, int direction) {
    Duel duel(GetParam(), look, direction);
    const core::Fighter& self = duel.self();
    duel.hoverBoth();
    // Puts the opponent 15 px lower when on the right and 15 px higher when on the left, so the
    // string has to land across a height difference both ways.
    duel.foe().y += 15 * direction;
    duel.tap(duel.attackKey());
    playString(duel, {self.moves.flyattack, self.moves.flyattack2, self.moves.flyattack3});
    EXPECT_EQ(self.state, self.states.fly);
  });
}

TEST_P(HumanMelee, EveryDownAttackLandsBesideAndBelowTheFeet) {
  support::forEachLookAndDirection([](Look look, int direction) {
    // 0 leaves the opponent level with the fighter, 140 puts it that many px further down.
    for (const double lower : {0, 140}) {
      Duel duel(GetParam(), look, direction);
      duel.hoverBoth();
      duel.foe().y += lower;
      tapDownAndAttack(duel);
      ASSERT_EQ(duel.self().state, duel.self().moves.attackdown);
      EXPECT_TRUE(duel.finishMove()) << lower;
    }
  });
}

TEST_P(HumanMelee, AMissedHitLeavesAPauseOfNineFrames) {
  // The frames are counted from the end of the missed hit: after 8 a new press must still be
  // refused, after 9 it must start the first hit.
  for (const int wait : {8, 9}) {
    Duel duel(GetParam(), Look::Pemric, core::right, 200);
    duel.hold(duel.attackKey());  // Holding is not a second press.
    duel.run();
    EXPECT_FALSE(duel.finishMove());
    ASSERT_EQ(duel.self().state, duel.self().states.normal);
    duel.release(duel.attackKey());
    duel.run(wait);
    duel.tap(duel.attackKey());
    EXPECT_EQ(duel.self().state == duel.self().moves.attack, wait == 9);
  }
}

TEST_P(HumanMelee, APressInTheLastFrameStillChains) {
  Duel duel(GetParam(), Look::Pemric);
  duel.tap(duel.attackKey());
  // Together with the tap this reaches the first hit's last frame, and the second tap alone must
  // bring up attack2.
  duel.run(15);
  duel.tap(duel.attackKey());
  EXPECT_EQ(duel.self().state, duel.self().moves.attack2);
}

TEST_P(HumanMelee, FromTheSameXEachSideLungesItsOwnWay) {
  Duel duel(GetParam(), Look::Pemric);
  duel.hoverBoth();
  // With equal x there is no left or right to aim at, so the side decides: side 1 lunges towards
  // positive x, side 2 towards negative.
  duel.foe().moveTo({duel.self().x, 690});
  duel.tap(duel.attackKey());
  duel.run();
  EXPECT_DOUBLE_EQ(duel.self().xspeed, GetParam() == Controller::side1 ? 0.3 : -0.3) << "a lunge's usual 0.3";
}

TEST(HumanMeleeOddities, TheDownSwitchCutsTheBoxFrameAtItsOwnPoint) {
  struct Case {
    Controller controller;
    Look look;
    StateIndex core::MoveTable::*hit;
    // What still comes of the frame in which down and attack are pressed: the change to
    // attackdown, the box, the request for a next hit and the lunge. Side 1's Selmic switches in
    // both flying hits, but keeps the other three in the first and loses them in the second.
    bool switches, makesBox, queues, lunges;
  };
  using core::MoveTable;
  for (const Case& c : {Case{Controller::side1, Look::Selmic, &MoveTable::flyattack, true, true, true, true},
                        Case{Controller::side1, Look::Pemric, &MoveTable::flyattack, false, true, true, true},
                        Case{Controller::side1, Look::Selmic, &MoveTable::flyattack2, true, false, false, false},
                        Case{Controller::side1, Look::Gorvath, &MoveTable::airattack2, true, true, false, false},
                        Case{Controller::side2, Look::Selmic, &MoveTable::flyattack2, true, true, true, false}}) {
    Duel duel(c.controller, c.look, core::right, 200);
    core::Fighter& self = duel.self();
    self.state = self.moves.*c.hit;
    SCOPED_TRACE(self.state);
    // Brings the hit up to the frame in which its box is due, so the down press competes with the
    // box.
    duel.run(5);
    tapDownAndAttack(duel);
    EXPECT_EQ(self.state == self.moves.attackdown, c.switches);
    EXPECT_EQ(duel.newBox() != nullptr, c.makesBox);
    // Either flag counts, since the rows start from first and second hits, which ask for different
    // successors.
    EXPECT_EQ(self.canAttack2 || self.canAttack3, c.queues);
    EXPECT_EQ(self.xspeed != 0, c.lunges);
  }
}

TEST(HumanMeleeOddities, AMissedFinisherRepeatsUnlessItResetsTheCombo) {
  for (const Look look : {Look::Pemric, Look::Tescan}) {
    Duel duel(Controller::side1, look);
    playGroundString(duel);
    startFinisher(duel);
    duel.run();
    // The opponent is moved only once the finisher is running, so the three landed hits still
    // count and just this one misses.
    duel.foe().x = 700;
    ASSERT_FALSE(duel.finishMove());
    duel.tap(duel.attackKey());
    // Pemric must get attack4 again, while Tescan must get some other state.
    EXPECT_EQ(duel.self().state == duel.self().moves.attack4, look == Look::Pemric);
  }
}

TEST(HumanMeleeOddities, APinFreesTheOpponentOnlyInTheReactionItNames) {
  // Each of these boxes launches.
  struct Case {
    Controller controller;
    Look look;
    bool freed;
  };
  for (const Case& c : {Case{Controller::side1, Look::Tescan, true}, Case{Controller::side1, Look::Hestrel, true},
                        Case{Controller::side2, Look::Hestrel, true}, Case{Controller::side1, Look::Pemric, false}}) {
    Duel duel(c.controller, c.look);
    duel.self().state = duel.self().moves.attack5;
    SCOPED_TRACE(duel.self().state);
    const double floor = duel.foe().y;
    ASSERT_TRUE(duel.finishMove());
    // A smaller y is higher up: a freed opponent has left the floor by the end of the move, a
    // pinned one has not.
    EXPECT_EQ(duel.foe().y < floor, c.freed);
  }
}

TEST(HumanMeleeOddities, PlomsLastHitLungesOnlyAfterItsBox) {
  Duel duel(Controller::side1, Look::Plom);
  duel.self().state = duel.self().moves.attack5;
  // The count must be exact, as newBox looks for the box of the last frame: the box comes in frame
  // 11 with no speed yet, the lunge in frame 12.
  duel.run(11);
  EXPECT_NE(duel.newBox(), nullptr);
  EXPECT_EQ(duel.self().xspeed, 0);
  duel.run();
  EXPECT_DOUBLE_EQ(duel.self().xspeed, 0.9) << "the row's lunge";
}

TEST(HumanMeleeOddities, SideTwosTavloFollowsTheOpponentHeSpikes) {
  Duel duel(Controller::side2, Look::Tavlo, core::left);
  duel.hoverBoth();
  duel.self().state = duel.self().moves.attack5;
  duel.run();
  EXPECT_EQ(duel.self().y, duel.foe().y);
  ASSERT_TRUE(duel.finishMove());
  EXPECT_GT(duel.foe().y, 600) << "spiked down from the hover";
  // An opponent spiked to 700, say, must have the fighter at 685, so he has come down from 550
  // along with it.
  EXPECT_DOUBLE_EQ(duel.self().y, duel.foe().y - 15) << "the row's 15 px, above the opponent from this side";
}

}  // namespace
