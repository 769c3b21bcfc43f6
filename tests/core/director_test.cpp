/*
 * Plays whole rounds between Tavlo and Vexa and checks what surrounds the blows: the intro, the
 * knock-out, the count of rounds, the camera, the bars and banners, and the screen shake. Tests
 * drive the fight by keys and scripts, then look at the world's state or at the draw list of the
 * current frame. The fixture also collects the lines that the game logs, from which the shake
 * tests read the order of events.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/screen_shake.h"
#include "core/sprites.h"
#include "support/play.h"

namespace core {
namespace {

using engine::Box;
using engine::Key;
using engine::Vec2;
using testing::ElementsAre;

class Rounds : public testing::Test, public support::Play {
 protected:
  // The callback writes to a member that is constructed after the Play base, so nothing may be
  // logged while the base is being built. The fight begins in the body, when the member exists.
  Rounds() : Play({.log = [this](std::string_view line) { lines.emplace_back(line); }}) {
    begin(Character::Tavlo, Character::Vexa);
    // Drops what the start of the fight logged, so a test can compare the whole list with its own
    // lines.
    lines.clear();
  }

  /// Returns the frames until the next room starts.
  int finishRound() {
    return runUntil([&] { return world().roomIsNew(); });
  }

  // Draws without running a frame, so a test may look at the same frame as often as it likes.
  engine::DrawList picture() {
    engine::DrawList list;
    world().draw(list);
    return list;
  }

  // Lists the result banners and the ki digits in the order in which they are painted, and leaves
  // out the rest of the overlay.
  std::vector<std::string> overlaySprites() {
    std::vector<std::string> names;
    for (const engine::DrawCommand& command : picture().overlay) {
      const auto* draw = std::get_if<engine::SpriteDraw>(&command);
      if (!draw) continue;
      if (draw->sprite == &sWin || draw->sprite == &sLose) names.emplace_back(draw->sprite->name);
      // The pictures count from 0, so picture 0 is the digit 1.
      if (draw->sprite == &sprNumber1) names.push_back(std::to_string(draw->picture + 1));
    }
    return names;
  }

  std::vector<std::string> lines;
};

TEST_F(Rounds, TheIntroHoldsTheFightersForAHundredFrames) {
  script("fight versus objTavlo1 objVexa2; key D down; run 1");
  EXPECT_TRUE(started(soundRoundOne));
  EXPECT_EQ(world().frameRate, 60) << "a fight runs at 60 frames a second";
  // With the first frame above, this makes 100 frames in the intro. D has been held all along, but
  // it moves the fighter only in frame 101.
  run(99);
  EXPECT_EQ(fight().special, CameraMode::roundIntro);
  EXPECT_EQ(p1().action, Pose::entrance);
  run();
  EXPECT_TRUE(fight().isLive());
  EXPECT_EQ(p1().action, Pose::movingRight);
}

TEST_F(Rounds, AKnockOutDuringTheIntroFadesTheBannersInWithBothAdditions) {
  // In each frame the intro adds 0.01 to the banners' opacity while it is below 1, and then the knock-out adds 0.03
  // while it still is. Only where the opacity lands on 1 does the intro end with the fight call.
  struct Case {
    int introFramesBefore;
    int framesWithBoth;
    double opacity;  ///< Once it has stopped growing.
  };
  for (const Key knockOut : {Key::Q, Key::E}) {
    // Traced: after 1 frame the opacity is 0.01, and 25 frames of 0.04 bring it to 1.01, past 1,
    // so the intro never ends. After 4 frames it is 0.04, and 24 such frames land on 1 exactly.
    for (const Case& at : {Case{1, 25, 1.01}, Case{4, 24, 1}, Case{10, 23, 1.02}, Case{73, 7, 1.01}, Case{97, 1, 1.01},
                           Case{99, 0, 1}}) {
      SCOPED_TRACE(testing::Message() << (knockOut == Key::Q ? "side 1" : "side 2") << " knocked out after "
                                      << at.introFramesBefore << " frames of the intro");
      script("fight versus objTavlo1 objVexa2");
      run(at.introFramesBefore);
      hold(knockOut);
      int framesWithBoth = 0;
      for (int frame = 0; frame < 30; ++frame) {
        const double before = director()->transparence;
        run();
        // The key is down for one frame only, and the later calls change nothing. The knock-out
        // already adds its share in that first frame.
        release(knockOut);
        // The knock-out looks at the opacity after the intro has added its 0.01. From 0.99 the
        // intro alone reaches 1 and the knock-out adds nothing. The small margin absorbs the
        // rounding of repeated additions.
        const bool both = before + 0.01 < 1 - 1e-5;
        framesWithBoth += both ? 1 : 0;
        const double introOnly = before < 1 - 1e-5 ? 0.01 : 0;
        ASSERT_NEAR(director()->transparence - before, both ? 0.04 : introOnly, 1e-9)
            << "frame " << frame << ", from " << before;
      }
      EXPECT_EQ(framesWithBoth, at.framesWithBoth);
      EXPECT_NEAR(director()->transparence, at.opacity, 1e-9);
      // Compares the table's own value, not the measured one, so the exact comparison is sound.
      EXPECT_EQ(fight().special, at.opacity == 1 ? CameraMode::fight : CameraMode::roundIntro);
    }
  }
}

// Q knocks out side 1 and E side 2. Two equal keys end the match after two rounds; a split leads
// to a third, which opens with the final round's call.
TEST_F(Rounds, AMatchIsBestOfThree) {
  const std::vector<std::vector<Key>> matches{
      {Key::E, Key::E}, {Key::Q, Key::Q}, {Key::E, Key::Q, Key::Q}, {Key::Q, Key::E, Key::E}};
  constexpr std::array voices{&soundRoundOne, &soundRoundTwo, &soundFinalRound};
  for (const std::vector<Key>& knockOuts : matches) {
    script("fight versus objTavlo1 objVexa2");
    for (std::size_t round = 0; round < knockOuts.size(); ++round) {
      run();
      ASSERT_TRUE(started(*voices[round]));
      // Waits out the intro, since a knock-out during it would mix with the fading banners.
      run(introFrames);
      tap(knockOuts[round]);
      EXPECT_EQ(finishRound(), 300) << "five seconds at 60 frames a second";
    }
    EXPECT_EQ(world().room().id, room::Character_Select_LocalVS);
    EXPECT_FALSE(world().audio.isPlaying(soundMusic1));
  }
}

TEST_F(Rounds, ManySmallHitsAddUpToAKnockOut) {
  // 125 hits of 0.8 make 100, but 0.8 has no exact binary form, so the sum may miss zero by a
  // hair. The knock-out must be given all the same.
  for (int hit = 0; hit < 125; ++hit) p2().hp -= 0.8;
  run();
  EXPECT_EQ(p2().state, EnemyState_Dead);
  EXPECT_EQ(p1().state, PlayerState_Win);
}

TEST_F(Rounds, ADoubleKnockOutGoesToSide2UnlessSide1FallsLate) {
  script("key Q down; key E down; run 1");
  // The two digits are the ki counters, which stand at 1 for each side with 100 ki.
  EXPECT_THAT(overlaySprites(), ElementsAre("sLose", "1", "1"));
  finishRound();
  EXPECT_EQ(globals().round1Winner, 2) << "side 2";

  // In the second round side 2 falls first and side 1 nine frames later. The round is already side
  // 1's by then, so its win stands, though the losing banner is drawn as well.
  script("key Q up; key E up; run 101; key E down; run 9; key Q down; run 1");
  EXPECT_THAT(overlaySprites(), ElementsAre("sWin", "sLose", "1", "1"));
  finishRound();
  EXPECT_EQ(globals().round2Winner, 1);
}

TEST_F(Rounds, TheFlawlessCallFollowsTheWinCallOnlyAtFullHealth) {
  // 99.7 is what one guarded blast leaves, the smallest kind of loss that must cost the flawless
  // call.
  for (const double hp : {100.0, 99.7}) {
    begin(Character::Tavlo, Character::Vexa);
    p1().hp = hp;
    tap(Key::E);
    ASSERT_TRUE(started(soundPlayer1Wins));
    runUntil([&] { return !world().audio.isPlaying(soundPlayer1Wins); });
    EXPECT_EQ(started(soundFlawlessVictory), hp == 100);
  }
}

TEST_F(Rounds, AKnockOutInTheAirLosesTheFormAndRestartsTheCountOnLanding) {
  script("set p1.form 2; set p1.y 450; set p1.state PlayerState_Fly; run 1");
  tap(Key::Q);
  ASSERT_NE(p1().sprite, nullptr);
  // The sprite is the plain one although the fighter was in form 2, so the form is gone at once.
  EXPECT_EQ(p1().sprite->name, "TavloDamage5");
  EXPECT_GT(runUntil([&] { return started(soundDead); }), 20) << "not before the fall to the floor";
  // The 300 frames count from the landing, not from the knock-out, so a long fall does not eat
  // into them.
  EXPECT_EQ(finishRound(), 300) << "five seconds at 60 frames a second";
}

TEST_F(Rounds, PausingAsTheRoundEndsDoesNotKeepTheDecidedRound) {
  tap(Key::E);
  // The round changes 300 frames after the knock-out, so Esc arrives right at the change. The next
  // round must begin as if nothing had been pressed, with side 2 back on full health.
  run(299);
  tap(Key::Esc);
  run(2);
  ASSERT_EQ(world().room().id, room::Fight_LocalVS);
  EXPECT_TRUE(globals().round2);
  EXPECT_EQ(p2().hp, 100);
}

TEST_F(Rounds, TheCameraClosesInOnACaster) {
  fight().special = CameraMode::side1Cinematic;
  run();
  EXPECT_EQ(picture().view.centre(), p1().position());
  EXPECT_EQ(picture().view.width(), 500) << "the cinematic view is 500 by 300";
}

/// Each side pressed against a wall, flown up to the ceiling over the other, or both: every frame shows both bodies.
TEST_F(Rounds, BothFightersStayWholeInViewAtTheWallsAndTheCeiling) {
  struct Case {
    std::string setUp;
    std::vector<Key> held;
    Vec2 side1Reaches, side2Reaches;  ///< A step of the body by which it would touch a wall, or none.
  };
  // The fighters stop a little short of a wall, so touching it is tested with the body moved 5 px
  // on. Up is negative because y grows downwards.
  constexpr Vec2 left{-5, 0};
  constexpr Vec2 right{5, 0};
  constexpr Vec2 up{0, -5};
  constexpr Vec2 none{};
  const std::vector<Case> cases{
      {"", {Key::A, Key::Right}, left, right},
      {"set p1.x 1150; set p2.x 750", {Key::D, Key::Left}, right, left},
      {"set p1.y 600; set p1.state PlayerState_Fly", {Key::W, Key::A, Key::Right}, left, right},
      {"set p2.y 600; set p2.state EnemyState_Fly", {Key::Up, Key::Right, Key::A}, left, right},
      {"set p1.x 900; set p2.x 900; set p1.y 500; set p1.state PlayerState_Fly", {Key::W}, up, none},
      {"set p2.x 1000; set p1.x 1000; set p2.y 500; set p2.state EnemyState_Fly", {Key::Up}, none, up},
  };
  for (const Case& each : cases) {
    begin(Character::Tavlo, Character::Vexa);
    script(each.setUp);
    for (const Key key : each.held) hold(key);
    // Looks at each frame of the way, since a view that lags behind would cut a body off only for
    // a moment.
    for (int frame = 0; frame < 150; ++frame) {
      run();
      const Box view = picture().view;
      for (const Fighter* fighter : {&p1(), &p2()}) {
        const Box body = fighter->body();
        ASSERT_TRUE(body.left >= view.left && body.right <= view.right && body.top >= view.top &&
                    body.bottom <= view.bottom)
            << each.setUp << ": " << fighter->kind().name << " in frame " << frame;
      }
    }
    // Proves that the fighters really got to the walls; otherwise the view check would pass
    // without testing the hard positions.
    for (const auto& [fighter, step] : {std::pair{&p1(), each.side1Reaches}, {&p2(), each.side2Reaches}}) {
      if (step != none) {
        EXPECT_TRUE(touchesWall(fighter->body(step))) << each.setUp << ": " << fighter->kind().name;
      }
    }
    // Keys still down would carry over and steer the fighters of the next case.
    for (const Key key : each.held) release(key);
  }
}

TEST_F(Rounds, TheBarsGiveWayToAFigureBehindThemAndComeBackButNoBannerDoes) {
  // The opacity of each draw of the sprite on the overlay, in painting order.
  const auto opacities = [&](const engine::Sprite& sprite) {
    // A bar's trim is drawn once for each side, side 1 first, so index 0 below is side 1's and
    // index 1 side 2's.
    std::vector<double> found;
    for (const engine::DrawCommand& command : picture().overlay) {
      const auto* draw = std::get_if<engine::SpriteDraw>(&command);
      if (draw && draw->sprite == &sprite) found.push_back(draw->alpha);
    }
    return found;
  };
  // The fighters hold their start points clear of the round banner.
  script("fight versus objTavlo1 objVexa2; run 50");
  EXPECT_THAT(opacities(sRound1), ElementsAre(testing::DoubleNear(0.5, 1e-9))) << "half faded in, at 0.01 a frame";
  run(introFrames - 50);

  // Side 1 flies up at the left wall, behind its own bars, then comes down again.
  script("set p1.x 650; set p1.y 470; set p1.state PlayerState_Fly; run 1");
  EXPECT_THAT(opacities(sHealthTrim), ElementsAre(testing::DoubleEq(0.3), 1)) << "a covered part fades to 0.3";
  std::vector<double> kiBar{opacities(sKiTrim).at(0)};
  for (int y = 480; y <= 704; y += 4) {
    script("set p1.y " + std::to_string(y) + "; run 1");
    kiBar.push_back(opacities(sKiTrim).at(0));
    EXPECT_EQ(opacities(sKiTrim).at(1), 1) << "side 2's bar at " << y;
  }
  EXPECT_DOUBLE_EQ(kiBar.front(), 0.3) << "faded";
  // On the way down the bar may only grow clearer. The next check wants values between the ends,
  // so a sudden jump from 0.3 to 1 would not do.
  EXPECT_TRUE(std::ranges::is_sorted(kiBar));
  EXPECT_TRUE(std::ranges::any_of(kiBar, [](double alpha) { return alpha > 0.4 && alpha < 0.9; }));
  EXPECT_EQ(kiBar.back(), 1);
  EXPECT_THAT(opacities(sHealthTrim), ElementsAre(1, 1));

  // A banner never gives way: neither a result banner, the whole time it stays, nor a round banner fading in, with
  // both fighters right behind its middle, where the camera looks.
  const auto behindTheMiddle = [&] {
    // Both are put back before each frame, since they would otherwise fall or drift away from the
    // middle.
    for (Fighter* fighter : {&p1(), &p2()}) {
      fighter->x = 944;
      fighter->y = 600;
    }
    run();
    // A failure here leaves only this lambda, not the test that calls it.
    ASSERT_TRUE(p1().body().contains(picture().view.centre()));
  };
  script("set p2.hp 0");
  for (int frame = 0; frame < 60; ++frame) {
    behindTheMiddle();
    // The director's opacity can pass 1, as in the knock-out table above, while the drawn one
    // stops there.
    EXPECT_THAT(opacities(sWin), ElementsAre(std::min(director()->transparence, 1.0))) << "frame " << frame;
  }
  script("fight versus objTavlo1 objVexa2; run 50");
  behindTheMiddle();
  EXPECT_THAT(opacities(sRound1), ElementsAre(testing::DoubleNear(0.51, 1e-9)));
}

TEST_F(Rounds, KiPastTheMaximumKeepsOnlySide1sDigit) {
  // The digit counts full hundreds, so 99.5 shows none. Above 300 one of the two digits
  // disappears.
  for (const auto& [ki, digits] : std::vector<std::pair<double, std::vector<std::string>>>{
           {99.5, {}}, {200, {"2", "2"}}, {300, {"3", "3"}}, {302, {"3"}}}) {
    // No frame is run after this, so the ki is drawn exactly as set, even above the maximum.
    p1().ki = p2().ki = ki;
    EXPECT_EQ(overlaySprites(), digits) << ki;
  }
}

TEST_F(Rounds, AShakeSwellsHoldsAndDiesAwayAroundTheFollowingView) {
  shakeScreen(world(), {.speedIn = 0.03, .speedOut = 0.03});
  hold(Key::D);
  double widest = 0;
  const int frames = runUntil([&] {
    // Side 1 walks while the screen shakes, so the offset is measured from the director, which the
    // view follows, and not from a fixed point.
    const double offset = picture().view.centre().x - director()->x;
    widest = std::max({widest, std::abs(offset), std::abs(picture().viewAngle)});
    return !world().exists(obj_ScreenShake);
  });
  EXPECT_EQ(frames, 67 + 60 + 67 + 1)
      << "up to the strength of 2 at 0.03 a frame, a second's hold, down at 0.03, and a frame to go";
  EXPECT_THAT(widest, testing::AllOf(testing::Gt(1.8), testing::Le(2.01))) << "a strength of 2";
  EXPECT_THAT(lines, ElementsAre("Screenshake started!", "Delay ended!", "Screenshake destroyed!"));
}

TEST_F(Rounds, ASecondShakeOfAViewTakesOverTheFirst) {
  world().room().viewsEnabled = false;
  shakeScreen(world(), {.speedIn = 0.01});
  shakeScreen(world(), {.speedOut = 1, .hold = 0, .type = ss_type_vertical, .fade = ss_fade_out});
  // Fading out only, with no hold, the strength goes from 2 to 1 to 0, and one more frame removes
  // the shake.
  EXPECT_EQ(runUntil([&] { return !world().exists(obj_ScreenShake); }), 3)
      << "it starts at the full 2 and loses 1 a frame";
  EXPECT_EQ(picture().viewAngle, 0);
  // Each line appears once although two shakes were asked for, so the first left no trace. The
  // second line is there because the room's views were switched off above.
  EXPECT_THAT(lines, ElementsAre("Screenshake started!", "View Enabled!", "Screenshake destroyed!"));
}

}  // namespace
}  // namespace core
