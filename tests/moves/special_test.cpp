/*
 * Casts specials in a simulated fight and checks their release frames, damage, speeds, price and
 * what they leave in the world. Most tests build a fresh Casting, place caster and target, enter
 * the special's state directly and then let it play. runOutState marks the phases: its first call
 * ends at the release, where the wind-up gives way to the hold, and a second call ends with the
 * hold. Checks are therefore tied to the call they follow, and moving one across a call changes
 * what it tests.
 */
#include "moves/special.h"

#include "core/special_bodies.h"
#include "moves/casting.h"

namespace {

using core::Controller;
using core::Look;
using engine::Vec2;
using moves::Delivery;
using moves::SpecialRow;
using support::Casting;

constexpr double floorY = Casting::floorY;
constexpr double ceilingY = Casting::ceilingY;
constexpr double leftWallX = Casting::leftWallX;
constexpr double rightWallX = Casting::rightWallX;

// The direction passed to the check serves as a sign too: the tests multiply horizontal distances
// by it to mirror a scene. A failed ASSERT inside the check leaves that one call only, so the
// remaining rows still run.
template <class Check>
void forEverySpecialBothWays(Check check) {
  for (const auto table : {moves::side1Specials(), moves::side2Specials(), moves::computerSpecials()}) {
    for (const SpecialRow& row : table) {
      for (const int direction : {core::left, core::right}) {
        SCOPED_TRACE(testing::Message() << row.routine.name << " toward " << direction);
        check(row, direction);
      }
    }
  }
}

/// Casts the special, from the wall behind the caster, at a target that far ahead and below.
void castAt(Casting& play, const SpecialRow& row, int direction, Vec2 offset) {
  // Starting at the wall behind leaves the whole stage ahead for the target. A target lower than
  // the caster needs height to be below, so that cast starts at the ceiling; level and higher
  // targets start it from the floor. With {240, 250} toward the left, the caster is at the right
  // wall's ceiling and the target 240 px left of it and 250 px down.
  const Vec2 from{direction == core::right ? leftWallX : rightWallX, offset.y > 0 ? ceilingY : floorY};
  play.arrange(from, from + Vec2{offset.x * direction, offset.y});
  play.enter(row.routine.index);
}

// Each call runs a fight of its own, so damage from an earlier distance can't count. A negative
// result from runUntil means that 200 frames passed without a hit.
bool hurts(const SpecialRow& row, int direction, Vec2 offset) {
  Casting play(row.routine);
  castAt(play, row, direction, offset);
  return play.runUntil([&] { return play.foe().hp < 100; }, 200) >= 0;
}

// Expects a caster that has entered the special and not yet released it, with the 200 ki of a new
// Casting. Price and camera are checked right at the release, leftovers only once the caster is at
// rest again.
void expectCleanEnd(Casting& play) {
  ASSERT_GE(play.runOutState(), 0);
  EXPECT_EQ(play.self().ki, 100) << "the cast's 200 less the special's price of 100";
  EXPECT_EQ(play.fight().special, play.self().side.cinematic);
  ASSERT_TRUE(play.runUntilAtRest());
  play.run();
  EXPECT_TRUE(play.fight().isLive());
  for (const engine::Kind* kind :
       {play.self().side.specialParent, &play.self().side.chargeAura, &core::objSpecialWall, &core::objFlash2}) {
    EXPECT_EQ(play.count(*kind), 0) << kind->name;
  }
}

TEST(Special, EveryHumanOneStartsFromAChargeAndLeavesNothingBehind) {
  support::forEveryLook(support::bothHumans, [](Controller controller, const core::LookInfo& look) {
    for (int special = 1; special <= 4; ++special) {
      SCOPED_TRACE(special);
      Casting play(controller, look.look);
      play.arrange({leftWallX, special == 1 ? 500 : floorY}, {rightWallX, ceilingY});
      play.startCharge();
      // This goes the player's way, through the keys, so the order counts: the charge comes first,
      // then the lean that picks the special, then the ki key.
      play.leanFor(special);
      play.tap(play.key(core::Control::ki));
      play.run();
      // Checked before the clean end, because another special at the same price would pass
      // expectCleanEnd as well.
      ASSERT_EQ(play.self().action, core::windUpPose(special));
      expectCleanEnd(play);
    }
  });
}

TEST(Special, EveryComputerOneEndsInEveryFormThatCanPickIt) {
  support::forEveryLook({Controller::computer}, [](Controller controller, const core::LookInfo& look) {
    const core::MoveTable& table = moves::moveTableOf(core::kindOf(look.character, controller));
    // Indexed from 0, so own[1] is special 2. For the first form the fifth state in the loop below
    // is that same one again.
    const auto& own = table.specials[look.form];
    // The ground approach picks the first form's special 2 whatever the form.
    for (const core::StateIndex state : {own[0], own[1], own[2], own[3], table.special(0, 2)}) {
      SCOPED_TRACE(state);
      Casting play(controller, look.look);
      play.arrange({leftWallX, floorY}, {rightWallX, ceilingY});
      play.enter(state);
      expectCleanEnd(play);
    }
  });
}

TEST(Special, EveryOneHurtsAnOpponentInItsPath) {
  forEverySpecialBothWays([](const SpecialRow& row, int direction) {
    const int special = row.routine.special();
    // A slash lands in this short-range group whatever its number, so the branch for special 2
    // sees only the other deliveries, which must reach 630 px.
    if (special == 4 || row.delivery == Delivery::slash) {
      for (const double ahead : {61, 110}) EXPECT_TRUE(hurts(row, direction, {ahead, 0})) << ahead;
    } else if (special == 2) {
      for (const double ahead : {61, 150, 300, 630}) EXPECT_TRUE(hurts(row, direction, {ahead, 0})) << ahead;
    } else {
      // Special 1 is tried on a target 250 px below and special 3 on one 250 px above. Which
      // distance lies on the slanting path differs, so one hit among the six is enough, and any_of
      // stops at the first.
      const auto hurtsAhead = [&](double ahead) { return hurts(row, direction, {ahead, special == 1 ? 250. : -250.}); };
      EXPECT_TRUE(std::ranges::any_of(std::array{240., 170., 310., 100., 380., 450.}, hurtsAhead));
    }
  });
}

TEST(Special, ABeamIsUnbrokenFromTheHandsToItsHead) {
  forEverySpecialBothWays([](const SpecialRow& row, int direction) {
    if (row.delivery != Delivery::beam) return;
    Casting play(row.routine);
    // The single pixel of depth makes castAt start from the ceiling, while the shot stays
    // practically level.
    castAt(play, row, direction, {600, 1});
    play.runOutState();
    const core::Side& side = play.self().side;
    const engine::Instance* origin = play.world().first(side.beamOrigin);
    const engine::Instance* flying = play.world().first(side.projectiles[row.routine.special() - 1].flying(direction));
    // Both pointers are dereferenced below, and a failure here leaves the lambda before that
    // happens.
    ASSERT_TRUE(origin && flying) << "the beam's origin and its head";
    const Vec2 hands = origin->position();
    // A reference, unlike the copied hands: the head's position is read anew in every frame as it
    // flies on, while the near end stays where it was at the release.
    const engine::Instance& head = *flying;

    // The step comes after the checks, so frame 0 is the moment of release itself.
    for (int frame = 0; frame < 20; ++frame, play.run()) {
      std::vector<engine::Shape> shapes;
      play.world().forEach(*side.specialParent, [&](const engine::Instance& body) { shapes.push_back(body.shape()); });
      // Both ends are included. With a head 600 px away, the 201 points lie 3 px apart.
      for (int step = 0; step <= 200; ++step) {
        const Vec2 point = hands + (head.position() - hands) * (step / 200.0);
        ASSERT_TRUE(std::ranges::any_of(shapes, [&](const engine::Shape& shape) { return shape.contains(point); }))
            << "frame " << frame << ", step " << step;
      }
    }
  });
}

TEST(Special, ABlinkNeverLandsInAWall) {
  forEverySpecialBothWays([](const SpecialRow& row, int direction) {
    if (row.blink == moves::CasterBlink::staysPut) return;
    const double wall = direction == core::right ? rightWallX : leftWallX;
    constexpr double span = rightWallX - leftWallX;
    // The room is what lies between the target and the wall ahead. At 0 the target stands against
    // that wall; at span - 62 it is 62 px from the wall behind, which puts the caster, 61 px
    // further back, 1 px from it.
    for (const double room : {0., 105., span - 112, span - 62}) {
      for (const double y : {ceilingY, floorY}) {
        Casting play(row.routine);
        const double x = wall - direction * room;
        play.arrange({x - direction * 61, floorY}, {x, y});
        play.enter(row.routine.index);
        play.runOutState();
        EXPECT_FALSE(core::touchesWall(play.self().body())) << room << ", " << y;
        EXPECT_FALSE(overlaps(play.self().body(), play.foe().body())) << room << ", " << y;
      }
    }
  });
}

TEST(Special, TescanCutsFromBehindUnlessAWallIsThere) {
  // The cut lands 110 px beyond the target, or 110 px before it with a wall behind it.
  for (const auto& [targetX, landing] : {std::pair{1000., 1110.}, {1200., 1090.}}) {
    Casting play(Controller::side2, Look::Tescan);
    // From 700 the caster faces right. For the target at 1000 it lands at 1000 + 110 = 1110; for
    // the one at 1200 the far side would be 1310, so it lands at 1200 - 110 = 1090.
    play.arrange({700, floorY}, {targetX, floorY});
    play.enter(play.self().special(1));
    EXPECT_EQ(play.runOutState(), 30) << "the release at picture 6, 0.2 pictures a frame";
    EXPECT_EQ(play.self().x, landing);
    // Four pictures at 0.2 a frame are 20 frames, and one more ends the state. The damage is read
    // after this call.
    EXPECT_EQ(play.runOutState(), 21) << "the hold, which ends at its picture 4";
    EXPECT_EQ(play.foe().hp, 80) << "a thrown special takes 20";
  }
}

TEST(Special, SpeedsHandedOnByWindUpsAndRushes) {
  struct Case {
    Controller controller;
    Look look;
    int special;
    // Only the horizontal speed is compared at the release; both components are compared at the
    // end of the hold.
    double atRelease;
    Vec2 atEnd;
  };
  // A push is added in each frame from its picture up to the release, or through the hold, at 0.2 pictures a frame
  // and one frame more: Selmic's -0.15 from picture 2.2 to 8, Tescan's 0.2 from 5 to 11, and the holds' pushes and
  // lifts over 9 pictures for Pemric and 6 for the others. Side 2's Selmic keeps no speed from frame to frame.
  for (const Case& expected : {
           // Selmic's 5.8 pictures are 29 frames and one more, and 30 x -0.15 = -4.5. Tescan's 6
           // pictures give 31 x 0.2 = 6.2. Pemric's hold of 9 pictures gives 46 frames, so 46 x
           // 0.15 = 6.9 and 46 x -0.2 = -9.2; the last two rows have 31 frames, as in 31 x 0.7 =
           // 21.7.
           Case{Controller::side1, Look::Selmic, 2, -4.5, {0, 0}},
           Case{Controller::side2, Look::Selmic, 2, -0.15, {-0.15, 0}},
           Case{Controller::side1, Look::Tescan, 3, 6.2, {6.2, 0}},
           Case{Controller::computer, Look::Tescan, 3, 6.2, {6.2, 0}},
           Case{Controller::side1, Look::Pemric, 4, 0, {6.9, -9.2}},
           Case{Controller::side2, Look::TavloTKM, 4, 0, {21.7, 0}},
           Case{Controller::computer, Look::PemricteenTKR, 4, 0, {9.3, -6.2}},
       }) {
    Casting play(expected.controller, expected.look);
    core::Fighter& caster = play.self();
    SCOPED_TRACE(caster.kind().name);
    play.arrange({750, 700}, {rightWallX, ceilingY});
    play.enter(caster.special(expected.special));
    play.runOutState();
    // The speed is a sum of many small additions, so it is compared with a tolerance for rounding.
    EXPECT_NEAR(caster.xspeed, expected.atRelease, 1e-9);
    play.runOutState();
    EXPECT_NEAR(caster.xspeed, expected.atEnd.x, 1e-9);
    EXPECT_NEAR(caster.yspeed, expected.atEnd.y, 1e-9);
  }
}

TEST(Special, AKeyCastsWithoutKiAndKeepsTheWalk) {
  Casting play(Controller::side1, Look::Faldor);
  play.arrange({leftWallX, floorY}, {rightWallX, ceilingY});
  play.script("set p1.ki 0; key D down; key Z down; run 1");
  // Ten pictures at 0.2 a frame take 50 frames, and one more releases; 51 frames at 10 px make the
  // 510 px below. The price is taken in full from 0 ki, which leaves -100.
  EXPECT_EQ(play.runOutState(), 51) << "the release at picture 10";
  EXPECT_EQ(play.self().x, leftWallX + 510) << "a walk of 10 px a frame all the while";
  EXPECT_EQ(play.self().ki, -100) << "the price of 100";
  EXPECT_TRUE(play.started(core::soundCorvaneHold) && play.started(core::soundSpecial1Hold));
  EXPECT_FALSE(play.world().audio.isPlaying(core::soundCorvane));
  play.run();
  // D is still down, yet one frame into the hold the walk has ended.
  EXPECT_EQ(play.self().xspeed, 0);
}

TEST(Special, AtTheOpponentsOwnXSide1ShootsLeftAndSide2Right) {
  for (const Controller controller : support::allControllers) {
    Casting play(controller, Look::Gorvath);
    // With equal x neither fighter is ahead of the other, so this settles the tie: side 1 shoots
    // left, side 2 and the computer right.
    play.arrange({900, floorY}, {900, ceilingY});
    play.enter(play.self().special(2));
    play.runOutState();
    const engine::Instance* shot = play.world().first(*play.self().side.specialParent);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->velocity.x, controller == Controller::side1 ? -30 : 30) << "the row's speed of 30";
    EXPECT_EQ(play.runOutState(), 240) << "a miss holds its caster for the projectile's whole life";
  }
}

TEST(Special, TheTwoThatNoTableNamesRunByName) {
  struct Case {
    std::string_view name;
    int special;
    int releaseFrame;
    std::string_view sprite;
  };
  // The releases at pictures 9 and 13, 0.2 pictures a frame.
  for (const Case& expected : {Case{"EnemyState_TavloTKVKSpecial2", 2, 45, "sRendfall"},
                               {"EnemyState_TavloTKVKSpecial3", 3, 65, "sLunvarAura1"}}) {
    Casting play(Controller::side2, Look::TavloTKVK);
    SCOPED_TRACE(expected.name);
    play.arrange({800, floorY}, {1000, floorY});
    // Entered by name through the script, since no move table leads to these two states.
    play.script("set p2.state " + std::string(expected.name) + "; run 1");
    EXPECT_EQ(play.runOutState(), expected.releaseFrame);
    EXPECT_EQ(play.self().state, play.self().states.hold(expected.special));
    EXPECT_EQ(play.self().ki, 100) << "the cast's 200 less the special's price of 100";
    const engine::Instance* shot = play.world().first(play.self().side.projectiles[expected.special - 1].flyingRight);
    ASSERT_TRUE(shot && shot->sprite);
    EXPECT_EQ(shot->sprite->name, expected.sprite);

    // The second form goes on casting the first form's.
    const moves::MoveState* next = moves::findMoveState(play.self().special(expected.special));
    ASSERT_NE(next, nullptr);
    // The K tells the two apart: a name with TavloTKVKSpecial doesn't start with this prefix, so a
    // state of the second form would fail here.
    EXPECT_TRUE(next->routine.name.starts_with("EnemyState_TavloTKVSpecial"));
  }
}

TEST(Special, TheCinematicMayOpenLateOrYieldToAMarker) {
  Casting late(Controller::side1, Look::Tavlo);
  late.enter(late.self().special(3));
  // Picture 1 at 0.2 pictures a frame is reached after 5 frames.
  EXPECT_EQ(late.runUntil([&] { return !late.fight().isLive(); }), 5) << "at picture 1";

  Casting marked(Controller::side1, Look::Arkel);
  // The marker has to exist before the special is entered. The fight then stays live, but the
  // caster still makes its own wall, hence the count of 2.
  marked.world().create<engine::Instance>(core::objSpecialWall);
  marked.enter(marked.self().special(2));
  EXPECT_TRUE(marked.fight().isLive());
  EXPECT_EQ(marked.count(core::objSpecialWall), 2) << "the marker and its own";
}

TEST(Special, AHitDuringTheWindUpFiresNothingAndFreesTheCamera) {
  for (const Controller controller : support::allControllers) {
    Casting play(controller, Look::Pemric);
    play.enter(play.self().special(2));
    // The foe's projectile starts on top of the caster, so it strikes during the wind-up, before
    // the price is due.
    core::makeProjectile(play.foe(), 2, core::left, play.self().position(), moves::sRendfall).hasAura = false;
    play.run(2);
    EXPECT_TRUE(play.fight().isLive());
    play.run(50);
    EXPECT_GE(play.self().ki, 200) << "the cast's 200, with nothing paid";
    EXPECT_FALSE(core::hasProjectile(play.self(), 2));
  }
}

}  // namespace
