/*
 * Stages short fights between Plom and Ulrem and checks what a hit costs, what it gives back and
 * how long it stuns. A test begins a fight with one fighter picked as the defender, lets the
 * opponent's attack land in a single frame, then reads health, ki, state and timers. The later
 * tests turn to volleys, missed boxes, cinematics and the bodies of special attacks, which a
 * second fixture builds on top of the first. Frame counts start after the striking frame, so the
 * order of strike and run calls matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/effects.h"
#include "core/special_bodies.h"
#include "support/play.h"

namespace core {
namespace {

using engine::Key;
using enum Controller;
using HitKind::flinchBox, HitKind::knockbackBox, HitKind::launchBox, HitKind::spikeBox, HitKind::kiBlast,
    HitKind::trailSpecial, HitKind::thrownSpecial;
using testing::ElementsAre;

constexpr engine::Sprite ball{"ball", 4, {-20, -20, 20, 20}};

class Damage : public testing::Test, public support::Play {
 protected:
  // Starts a new fight and returns the fighter that the given controller drives. Side 2's seat
  // goes to the computer only when the computer is asked for; otherwise a human sits there, even
  // if side 1 is the one under test.
  Fighter& beginAs(Controller controller) {
    begin(Character::Plom, Character::Ulrem, controller == computer ? computer : Controller::side2);
    script("set p1.x 800; set p2.x 1000");
    // Left running, this timer could make the computer choose a move of its own and change the
    // state that a test is about to compare.
    if (controller == computer) p2().timers.stop(idleDecisionTimer);
    return controller == Controller::side1 ? p1() : p2();
  }

  /// Puts the opponent's attack on the defender and runs the frame in which it lands.
  void strike(Fighter& defender, HitKind kind) {
    // The attacker follows from the defender, so a test picks both by passing one fighter.
    Fighter& attacker = defender.opponent();
    if (kind == kiBlast) {
      // The shot leaves at the attacker's height, so a defender placed in the air would be missed
      // without this.
      attacker.place({attacker.x, defender.y});
      fireBlast(attacker, 150);
      // Refunds the price of the shot, so that the attacker's ki afterwards shows only what the
      // hit gave: a blast that lands leaves it at exactly 100.
      attacker.ki += blastCost;
    } else if (kind == trailSpecial || kind == thrownSpecial) {
      // The two specials differ here only in this flag: with an aura the body counts as a trail,
      // without one as something thrown. The caster is put in the hold state of the same special,
      // number 2.
      makeProjectile(attacker, 2, left, defender.position(), ball).hasAura = kind == trailSpecial;
      attacker.state = attacker.states.hold(2);
    } else {
      // The cast relies on the box kinds of HitKind having the same values as the reactions they
      // cause.
      makeMeleeBox(attacker, static_cast<Reaction>(kind), defender.position(), ball);
    }
    run();
  }

  /// The frames, counted from now, in which the fighter's state changes, and to what.
  std::vector<std::pair<int, StateIndex>> stateChanges(const Fighter& fighter, int frames) {
    // Compares the state before and after each frame, so two changes within one frame show as one,
    // and a change that is undone within its frame does not show. Frames count from 1.
    std::vector<std::pair<int, StateIndex>> changes;
    for (int frame = 1; frame <= frames; ++frame) {
      const StateIndex before = fighter.state;
      run();
      if (fighter.state != before) changes.emplace_back(frame, fighter.state);
    }
    return changes;
  }
};

// In these rows a box gives the attacker half the ki that the defender gets, while a blast or a
// special gives the attacker none.
TEST_F(Damage, EachControllerTakesAHitItsOwnWay) {
  struct Case {
    Controller defender;
    HitKind kind;
    double hp, ki, attackerKi;
    StateIndex state;
    int slot, frames;
    const engine::Sound* sound;
  };
  constexpr Controller one = Controller::side1;
  constexpr Controller two = Controller::side2;
  // Everyone starts on 100 health and 100 ki; the hit row of the defender's controller takes its health
  // and gives ki to both, and its stun is the frames left on the timer.
  for (const Case& each : {
           // Read as: a flinch takes 2 of side 1's 100 health, gives it 5 ki and the attacker 2.5,
           // and leaves 12 frames on the ground timer.
           Case{one, flinchBox, 98, 105, 102.5, PlayerState_Hurt, groundStunTimer, 12, &soundHit1},
           {one, knockbackBox, 98.9, 104, 102, PlayerState_Hurt2, groundStunTimer, 20, &soundHit2},
           {one, launchBox, 98.5, 106, 103, PlayerState_Hurt3, airStunTimer, 30, &soundHit3},
           {one, thrownSpecial, 80, 120, 100, PlayerState_Hurt2, groundStunTimer, 20, &soundHit2},
           {two, kiBlast, 99.2, 102, 100, EnemyState_Damage, groundStunTimer, 16, &soundKiExplotion},
           {two, launchBox, 98.5, 106, 103, EnemyState_Damage3, groundStunTimer, 30, &soundHit4},
           {two, spikeBox, 98.5, 106, 103, EnemyState_Damage1, groundStunTimer, 30, &soundHit2},
           {computer, knockbackBox, 98.9, 104, 102, IA_Hurt3, recoveryTimer, 30, &soundHit3},
           {computer, spikeBox, 98.5, 106, 103, IA_Hurt2, recoveryTimer, 30, &soundHit2},
           {computer, trailSpecial, 99.2, 102.5, 100, IA_Hurt, recoveryTimer, 35, &soundHit1},
       }) {
    SCOPED_TRACE(each.state);
    Fighter& defender = beginAs(each.defender);
    strike(defender, each.kind);
    // Health is compared with a tolerance because losses such as 1.1 have no exact binary form.
    // The ki amounts are whole or end in a half, so they can be compared exactly.
    EXPECT_DOUBLE_EQ(defender.hp, each.hp);
    EXPECT_EQ(defender.ki, each.ki);
    EXPECT_EQ(defender.opponent().ki, each.attackerKi);
    EXPECT_EQ(defender.state, each.state);
    EXPECT_EQ(defender.timers.framesLeft(each.slot), each.frames);
    EXPECT_TRUE(started(*each.sound));
    run(5);
    EXPECT_DOUBLE_EQ(defender.hp, each.hp) << "it hits once";
  }
}

TEST_F(Damage, AJumpCountsAsFlightOnSide1AndAsGroundOnSide2) {
  for (const auto& [controller, endsIn] :
       {std::pair{Controller::side1, PlayerState_Fly}, {Controller::side2, EnemyState_Normal}}) {
    Fighter& defender = beginAs(controller);
    // Lifts the defender off the floor without giving it a flying state, which is how a jump looks
    // to the hit.
    defender.place({defender.x, 500});
    strike(defender, flinchBox);
    // The timer still has 12 frames after the strike and so runs out in frame 12; the 13th shows
    // that no second change follows at once.
    EXPECT_THAT(stateChanges(defender, 13), ElementsAre(std::pair<int, StateIndex>{12, endsIn}))
        << "a flinch stuns for 12 frames";
  }
}

// Two timers run side by side here, and neither cancels the other: the ground timer ends in frame
// 20 and puts the fighter on its feet, then the air timer ends in frame 30 and lifts it into
// flight all the same.
TEST_F(Damage, ASpikeOnAStandingSide1BouncesThenFallsThenHovers) {
  strike(beginAs(Controller::side1), spikeBox);
  EXPECT_THAT(stateChanges(p1(), 40), ElementsAre(std::pair<int, StateIndex>{1, PlayerState_Hurt3},
                                                  std::pair<int, StateIndex>{20, PlayerState_Normal},
                                                  std::pair<int, StateIndex>{30, PlayerState_Fly}))
      << "the spike's ground timer ends 10 frames before its air timer's 30";
}

TEST_F(Damage, AGuardTakesLessAndComesBackWhileItsButtonIsHeld) {
  beginAs(Controller::side1);
  script("key T down; key K down; run 2");
  strike(p1(), launchBox);
  strike(p2(), launchBox);
  EXPECT_DOUBLE_EQ(p1().hp, 99.2) << "side 1 guards a launch down to 0.8";
  EXPECT_DOUBLE_EQ(p2().hp, 99.4) << "and side 2 to 0.6";
  // Only side 2 lets go of its guard. Side 1 still holds T, so once the guard's stun is over it
  // goes back to blocking while side 2 stands normally.
  script("key K up; run 20");
  EXPECT_EQ(p1().state, PlayerState_Block);
  EXPECT_EQ(p2().state, EnemyState_Normal);
}

TEST_F(Damage, TheAirGuardHitAbsorbsEverythingButOneThingOnEachHumanSide) {
  for (const Controller controller : {Controller::side1, Controller::side2, computer}) {
    for (int kind = 0; kind < hitKindCount; ++kind) {
      Fighter& defender = beginAs(controller);
      // The state is set directly, so the hit meets a fighter that is already reeling from a
      // guarded one.
      defender.state = defender.states.airBlockDamage;
      strike(defender, static_cast<HitKind>(kind));
      // The two exceptions differ: a blast costs side 1 health but leaves its state alone, while a
      // spike throws side 2 out of its guard. The computer has no exception.
      const bool blocked = controller == Controller::side1 && static_cast<HitKind>(kind) == kiBlast;
      const bool broken = controller == Controller::side2 && static_cast<HitKind>(kind) == spikeBox;
      EXPECT_DOUBLE_EQ(defender.hp, blocked  ? 99.7
                                    : broken ? 99.5
                                             : 100)
          << defender.kind().name << ' ' << kind << ": a guarded blast takes 0.3, a broken guard 0.5";
      EXPECT_EQ(defender.state, broken ? EnemyState_Damage1 : defender.states.airBlockDamage);
    }
  }
}

TEST_F(Damage, VolleysKeepEachControllersRhythmUntilTheKiRunsOut) {
  const auto shotsOf = [&](Fighter& shooter) {
    shooter.opponent().state = shooter.opponent().states.airBlock;
    shooter.ki = 15;
    std::vector<int> frames;
    // At 15 frames apart, a fourth human shot would fall in frame 51 or 46, inside this window, so
    // its absence shows that the ki ran out. The computer's third shot would come in frame 60,
    // just outside, so its two shots show the rhythm alone.
    for (int frame = 0; frame < 59; ++frame) {
      run();
      if (started(soundKi)) frames.push_back(frame);
    }
    return frames;
  };
  Fighter& first = beginAs(Controller::side1);
  hold(Key::F);
  EXPECT_THAT(shotsOf(first), ElementsAre(6, 21, 36)) << "15 ki buys three shots of 5, 15 frames apart";
  Fighter& second = beginAs(Controller::side2);
  hold(Key::B);
  EXPECT_THAT(shotsOf(second), ElementsAre(1, 16, 31));
  beginAs(computer).state = IA_Ki;
  EXPECT_THAT(shotsOf(p2()), ElementsAre(0, 30)) << "the computer shoots every 30 frames";
}

TEST_F(Damage, AMissedBoxBlocksItsKindForTenFramesAndOnlySide1sAreHeard) {
  for (const Controller controller : {Controller::side1, Controller::side2}) {
    const Fighter& attacker = beginAs(controller);
    // Swings in the empty air between the fighters. The result is null while an earlier box of
    // this kind is still there, which is what the checks below rely on.
    const auto swing = [&] { return makeMeleeBox(attacker, Reaction::flinch, {900, 400}, ball); };
    ASSERT_TRUE(swing());
    run(9);
    EXPECT_FALSE(swing());
    run();
    EXPECT_EQ(started(soundMiss1), controller == Controller::side1);
    EXPECT_TRUE(swing());
  }
}

TEST_F(Damage, ACinematicRemovesBoxesAndHoldsBlastsAndHidesARelease) {
  beginAs(Controller::side1);
  script("set p2.x 1250; key T down; key B down; run 2");
  const engine::Instance* flying = world().first(core::side2.blasts.flyingLeft);
  // Starting from 1250, the blast has about 450 px to cross at 30 px a frame, so after two frames
  // it is still in flight.
  ASSERT_NE(flying, nullptr) << "side 2's blast";
  const engine::Instance& blast = *flying;
  const double x = blast.x;
  makeMeleeBox(p1(), Reaction::launch, {900, 400}, ball);
  // The box belongs to side 1 and the camera to side 2, so the box has to go whoever the cinematic
  // belongs to.
  fight().special = CameraMode::side2Cinematic;
  script("key T up; run 5");
  EXPECT_EQ(blast.x, x);
  EXPECT_EQ(count(objAttack1_Parent), 0);

  fight().special = CameraMode::fight;
  run();
  EXPECT_EQ(blast.x, x - 30) << "a blast flies 30 px a frame";
  // T went up during the cinematic, yet side 1 is still blocking in the first live frame: the
  // release was not noticed.
  EXPECT_EQ(p1().state, PlayerState_Block);
}

TEST_F(Damage, ATimerThatCutsAFighterShortGivesBackItsCameraButNotTheOpponents) {
  struct Case {
    Controller controller;
    int slot;
  };
  for (const Case& each : {Case{Controller::side1, groundStunTimer},
                           {Controller::side1, airStunTimer},
                           {Controller::side2, blockStunTimer},
                           {computer, idleDecisionTimer},
                           {computer, recoveryTimer},
                           {computer, chargeTimer},
                           {computer, hoverDecisionTimer}}) {
    for (const bool own : {true, false}) {
      Fighter& fighter = beginAs(each.controller);
      fighter.state = fighter.states.hold(1);
      fighter.ki = 0;
      // Armed with a single frame, the timer runs out in the one frame that is run below.
      fighter.timers.arm(each.slot, 1);
      fight().special = (own ? fighter : fighter.opponent()).side.cinematic;
      world().create<engine::Instance>(objSpecialWall);
      run();
      // A fighter whose own cinematic is cut short returns the camera to the fight and takes the
      // special's wall with it. With the opponent's cinematic, both must stay.
      EXPECT_EQ(fight().isLive(), own) << each.slot;
      EXPECT_EQ(world().exists(objSpecialWall), !own);
    }
  }
}

TEST_F(Damage, TransformingBetweenASpikesTwoTimersDoesNotFreezeTheFight) {
  begin(Character::Tavlo, Character::Ulrem);
  strike(p1(), spikeBox);
  // Goes past frame 20, where the ground timer returns the fighter to its feet and it can
  // transform, but stops short of frame 30, where the air timer is still to fire in the middle of
  // the cinematic.
  run(21);
  tap(Key::H);
  run();
  ASSERT_EQ(fight().special, CameraMode::side1Cinematic);
  run(7);
  EXPECT_EQ(p1().state, PlayerState_Fly) << "the timer still interrupts";
  EXPECT_TRUE(fight().isLive());
}

class SpecialBodies : public Damage {
 protected:
  // Builds a beam out of its parts: a head 50 px in front of the caster, an origin at the caster
  // and a flash. Returns the head, so that a test can clear its aura and turn the beam into
  // something thrown.
  SpecialBody& fireBeam(Fighter& caster, double y) {
    const int direction = caster.towardOpponent(left);
    SpecialBody& head = makeProjectile(caster, 2, direction, {caster.x + 50 * direction, y}, ball);
    head.aura = &trail;
    makeBeamOrigin(caster, {caster.x, y}, ball);
    makeSpecialFlash(fight());
    caster.state = caster.states.hold(2);
    return head;
  }

  static constexpr engine::Sprite trail{"trail", 1, {-50, -10, 50, 10}};
};

TEST_F(SpecialBodies, ABeamHitsEveryFourteenFramesAndHoldsItsCasterForFourSeconds) {
  beginAs(Controller::side1);
  fireBeam(p1(), 704);
  run(100);
  EXPECT_EQ(count(core::side1.trails[1].flyingRight), 9) << "one every 90 px, up to 80 px beyond the room";
  EXPECT_EQ(runUntil([&] { return p1().state == PlayerState_Normal; }), 140) << "240 frames in all";
  // 240 frames hold 17 full spans of 14, so the loss is 17 times 0.8, or 13.6. The tolerance
  // covers the rounding of that many subtractions.
  EXPECT_NEAR(p2().hp, 100 - 17 * 0.8, 1e-9) << "a trail hit of 0.8 every 14 of those frames";
  run();
  EXPECT_EQ(count(objSpecial_Parent) + count(objFlash2), 0);
}

TEST_F(SpecialBodies, HittingTheCasterEndsABeamButNotWhatWasThrown) {
  for (const bool beam : {true, false}) {
    beginAs(Controller::side1);
    fireBeam(p1(), 450).hasAura = beam;
    run(20);
    // The beam lasts only as long as its caster holds the pose, and the flinch breaks it.
    strike(p1(), flinchBox);
    run();
    EXPECT_EQ(count(objSpecial_Parent), beam ? 0 : 1);
  }
}

TEST_F(SpecialBodies, WhatIsThrownOutOfTheRoomLivesOnUnseen) {
  beginAs(Controller::side1);
  SpecialBody& thrown = fireBeam(p1(), 450);
  thrown.hasAura = false;
  run(100);
  EXPECT_TRUE(thrown.inPlay());
  EXPECT_FALSE(thrown.visible);
}

TEST_F(SpecialBodies, AClashCostsOneSideABodyAndTheOtherAllOfThem) {
  beginAs(Controller::side1);
  // At y 450 the beams pass above the standing fighters, so they meet each other instead of
  // hitting anyone.
  script("set p1.x 650; set p2.x 1250");
  fireBeam(p1(), 450);
  fireBeam(p2(), 450);
  ASSERT_NE(runUntil([&] { return world().exists(objExplosion); }), -1);
  EXPECT_EQ(count(objExplosion), 1);
  EXPECT_GT(count(objSpecial_Parent), 0);
  EXPECT_EQ(count(objSpecial2_Parent), 0);
  run();
  // With its last body gone, side 2 has nothing left to hold and is released a frame later.
  EXPECT_EQ(p2().state, EnemyState_Normal);
}

}  // namespace
}  // namespace core
