/*
 * Plays short fights between two fighters and checks where walking, jumping, teleporting and
 * parting leave them. Input comes through held keys, taps or script lines. Other cases write
 * positions, speeds and states straight into the fighters. Frames then run by count or until a
 * condition holds, so expected values depend on exact frame counts. The last two tests check which
 * device each side reads.
 */
#include <gtest/gtest.h>

#include "core/motion.h"
#include "support/play.h"

namespace core {
namespace {

using engine::Key;

class Movement : public testing::Test, public support::Play {
 protected:
  Movement() { begin(Character::Pemric, Character::Vexa); }

  bool overlapping() { return overlaps(p1().body(), p2().body()); }
};

TEST_F(Movement, WalkingStopsShortOfTheOpponentAndOfTheWall) {
  hold(Key::D);
  run(2);
  // From the start at 704, the first frame only sets the speed and the second moves 10 px, which
  // gives 714.
  EXPECT_EQ(p1().x, 714) << "a speed takes effect one frame after it is set";
  run(60);
  EXPECT_EQ(p1().distanceToOpponent(), 4) << "the first whole pixel inside the 5 px margin";
  release(Key::D);
  hold(Key::A);
  run(60);
  EXPECT_EQ(p1().body().left, freeSpace.left + 4) << "the same margin at the wall";
}

TEST_F(Movement, AJumpComesDownAgainAndASecondPressHovers) {
  tap(Key::W);
  EXPECT_TRUE(started(soundJump));
  run(42);
  // The speed starts at about 8.485, so 42 frames climb 42 x 8.485 less 0.2 x (0 + 1 + ... + 41),
  // or 356.4 - 172.2 = 184.2.
  EXPECT_NEAR(p1().y, 704 - 184.2, 0.1) << "the top: up at sqrt(3 x 0.2 x 120) a frame, 0.2 less each frame";
  EXPECT_EQ(runUntil([&] { return started(soundGrounded); }), 44) << "about as long again down to 704";

  tap(Key::W);
  run(20);
  tap(Key::W);
  run();
  // Read one frame after the second press, so the exact comparison below proves that hovering has
  // no drift at all.
  const double height = p1().y;
  run(30);
  EXPECT_EQ(p1().state, PlayerState_Fly);
  EXPECT_EQ(p1().y, height);

  hold(Key::S);
  run(30);
  EXPECT_EQ(p1().state, PlayerState_Normal);
}

TEST_F(Movement, ATeleportLandsBeyondTheOpponentUnlessAWallIsThere) {
  struct Case {
    double own, opponent, side1Lands, side2Lands;
  };
  // A teleport lands 90 px beyond the opponent, or 90 px before it where a wall is within 100 px behind it.
  for (const Case& each : {Case{700, 900, 990, 990},
                           {1200, 900, 810, 810},
                           {700, 1200, 1110, 1110},
                           {900, 700, 790, 790},
                           {900, 900, 810, 990}}) {
    // Both fighters take the teleporting role in each case. From 700 past 1200 the landing would
    // be 1290, too near the wall, so it falls back to 1110. Only the last case, with both at 900,
    // separates the sides.
    for (Fighter* self : {&p1(), &p2()}) {
      self->place({each.own, 500});
      self->opponent().place({each.opponent, 704});
      self->halt();
      self->opponent().halt();
      self->opponent().state = self->opponent().states.airBlock;
      // Refilled on each pass, since the cost of the pass before would otherwise spoil the check
      // for 70.
      self->ki = 100;
      self->state = self->states.teleport;
      run();
      EXPECT_EQ(self->x, self == &p1() ? each.side1Lands : each.side2Lands) << each.own << " past " << each.opponent;
      EXPECT_EQ(self->ki, 70) << "a teleport costs 30";
      EXPECT_EQ(self->state, self->states.fly);
    }
  }
}

TEST_F(Movement, AHitBetweenTheTeleportPressAndTheJumpDoesNotCloseTheGateForGood) {
  tap(Key::G);
  // If the gate had not closed, the wait below would have nothing to measure.
  ASSERT_FALSE(p1().canTeleport);
  script("set p1.state PlayerState_Hurt; set p1.timer2 12");
  EXPECT_EQ(runUntil([&] { return p1().canTeleport; }), 50) << "the teleport wait";
}

TEST_F(Movement, OnlySide1TeleportsFromFlightWithoutWaiting) {
  script("set p1.y 500; set p1.state PlayerState_Fly; set p2.y 620; set p2.state EnemyState_Fly; set p2.x 900; run 1");
  // The second press comes four frames after the first, well within the 50 frames of the teleport
  // wait.
  for (int press = 0; press < 2; ++press) script("key G down; key N down; run 1; key G up; key N up; run 3");
  EXPECT_EQ(p1().ki, 40) << "two teleports at 30";
  EXPECT_EQ(p2().ki, 70) << "one";
}

TEST_F(Movement, TheSidesSettleTwoPressesInFlightTheOtherWayRound) {
  script("set p1.y 500; set p1.state PlayerState_Fly; set p2.y 500; set p2.state EnemyState_Fly; run 1");
  // All four keys go down before the one frame runs, so each side has to choose between block and
  // teleport.
  script("key T down; key G down; key K down; key N down; run 1");
  EXPECT_EQ(p1().state, PlayerState_AirBlock);
  EXPECT_EQ(p2().state, EnemyState_Teleport);
}

TEST_F(Movement, LeavingASliverOfOverlapSlowlyEnds) {
  // The upper body reaches half a pixel into the lower one. At 0.2 a frame it would need three
  // frames to leave, yet one call has to end the overlap.
  p1().place({900, 704 - bodyBox.height() + 0.5});
  p2().place({900, 704});
  p1().yspeed = -0.2;
  applySpeeds(p1());
  EXPECT_EQ(p1().yspeed, 0);
  EXPECT_FALSE(overlapping());
}

TEST_F(Movement, OverlappingFightersStayOutOfTheWallsAndCanPartAnywhere) {
  // The positions at which the body's edge, not the fighter's own x, lies on the limit of the free
  // space.
  constexpr double leftmost = freeSpace.left - bodyBox.left;
  constexpr double rightmost = freeSpace.right - bodyBox.right;
  for (const double x : {leftmost, leftmost + 32, 900., rightmost}) {
    for (const double lastSpeed : {-25, -10, 0, 10}) {
      for (const Key way : {Key::A, Key::D}) {
        begin(Character::Pemric, Character::Vexa);
        for (Fighter* fighter : {&p1(), &p2()}) {
          fighter->place({x, 704});
          fighter->lastSpeed = lastSpeed;
        }
        hold(way);
        const int frames = runUntil(
            [&] {
              // Checked inside the condition so that it covers the frames on the way, not just the
              // last one.
              EXPECT_FALSE(touchesWall(p1().body()) || touchesWall(p2().body()));
              return !overlapping();
            },
            90);
        release(way);
        // runUntil gives -1 when the 90 frames pass without the two parting.
        EXPECT_NE(frames, -1) << "at " << x << " after moving by " << lastSpeed;
      }
    }
  }
}

TEST_F(Movement, TheTwoSidesNeverShareADevice) {
  constexpr std::array slots{0, 1, 4, 5};
  const auto name = [](Device device) {
    return device.isPad() ? std::to_string(device.slot) : device.type == Device::Type::leftHandKeys ? "L" : "R";
  };
  std::string seen;
  // Each bit of the number stands for one entry of slots, so the 16 passes cover every
  // combination. Slots without their bit are disconnected, since pads stay plugged in between
  // passes.
  for (int connected = 0; connected < 16; ++connected) {
    for (int bit = 0; bit < 4; ++bit) {
      (connected >> bit & 1) != 0 ? devices().connectPad(slots[bit]) : devices().disconnectPad(slots[bit]);
    }
    run();
    seen += name(side1Device(world().input)) + name(side2Device(world().input)) + " ";
  }
  // Each pair is side 1's device, then side 2's. The thirteenth, for 12 (binary 1100), has pads 4
  // and 5 connected and reads "45".
  EXPECT_EQ(seen, "LR 0L L1 01 4L 04 41 01 L5 0L L1 01 45 04 41 01 ");
}

TEST_F(Movement, APadHidesTheKeyboardAndItsStickCountsFromHalfway) {
  script("pad 4 connect; pad 4 stick -0.49 0; key A down; run 3");
  EXPECT_EQ(p1().x, 704) << "side 1's start";
  EXPECT_EQ(p2().x, 1164) << "the left-hand keys have passed to side 2";
  // Key A is still down here, so side 1's walk has to come from the stick.
  script("pad 4 stick -0.5 0; run 3");
  EXPECT_EQ(p1().x, 684) << "two frames' walk at 10 px";
}

}  // namespace
}  // namespace core
