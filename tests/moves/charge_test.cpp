/*
 * Plays the charge move for human and computer fighters in a Casting fight and checks its ki, its
 * aura, its looped sound and the ways it ends. A human's charge is started and ended with its
 * button; the computer's is entered by setting its state and runs to full ki. Several checks lean
 * on the 200 ki that Casting gives the caster.
 */
#include "moves/casting.h"

namespace {

using core::Control;
using core::Controller;
using core::Look;
using support::Casting;

constexpr double floorY = Casting::floorY;

// Music is left out, because it may loop too and would look like a charge sound that never ended.
bool isLooping(Casting& play) {
  return std::ranges::any_of(play.world().audio.voices(), [](const engine::Audio::Voice& voice) {
    return voice.playback == engine::Playback::looped && !voice.sound->music;
  });
}

TEST(Charge, EveryHumanChargeFillsKiAndEndsWithItsButton) {
  support::forEveryLook(support::bothHumans, [](Controller controller, const core::LookInfo& look) {
    for (const double y : {floorY, 500.0}) {
      Casting play(controller, look.look);
      core::Fighter& caster = play.self();
      play.arrange({800, y}, {1100, floorY});
      const core::StateIndex resting = caster.state;

      play.startCharge();
      // From 200 to 300 at half a point a frame takes 200 frames, which leaves 60 for the aura to
      // come up.
      play.run(260);
      EXPECT_EQ(caster.ki, 300) << "the maximum, where the charge stops adding";
      EXPECT_EQ(play.count(caster.side.chargeAura), 1);
      EXPECT_NEAR(caster.y, y, 1);

      play.release(play.key(Control::charge));
      play.run(2);
      EXPECT_EQ(caster.state, resting);
      EXPECT_FALSE(core::hasChargeAura(caster));
      EXPECT_FALSE(isLooping(play));
    }
  });
}

TEST(Charge, TheComputersArmsItsDecisionAndEndsAtFullKi) {
  support::forEveryLook({Controller::computer}, [](Controller controller, const core::LookInfo& look) {
    Casting play(controller, look.look);
    core::Fighter& caster = play.self();
    play.enter(caster.moves.charge);
    EXPECT_TRUE(caster.timers.isRunning(core::chargeTimer));
    // The decision that this timer brings could end the charge before full ki.
    caster.timers.stop(core::chargeTimer);

    ASSERT_TRUE(play.runUntilAtRest());
    EXPECT_EQ(caster.ki, 300) << "the maximum";
    play.run();
    EXPECT_FALSE(core::hasChargeAura(caster));
    EXPECT_FALSE(isLooping(play));
  });
}

TEST(Charge, KiComesFromTheAuraFrameThroughTheFrameOfLettingGo) {
  // The aura comes up at the charge rows' pictures 4, 5 and 7.
  for (const auto& [look, frames] : {std::pair{Look::Pemric, 18}, {Look::Vexa, 22}, {Look::Gorvath, 30}}) {
    Casting play(Controller::side1, look);
    play.startCharge();
    // Counted after the two frames of startCharge. Each picture more adds four frames, so 4, 5 and
    // 7 give 18, 22 and 30.
    EXPECT_EQ(play.runUntil([&] { return core::hasChargeAura(play.self()); }), frames);
    EXPECT_EQ(play.self().ki, 200.5) << "the cast's 200, and half a point in the aura's frame";
    play.release(play.key(Control::charge));
    play.run(5);
    EXPECT_EQ(play.self().ki, 201) << "and another half in the frame of letting go";
  }
}

TEST(Charge, ASpecialNeedsMoreThanItsPrice) {
  // Exactly 100 is not enough and the charge goes on, while 100.5 starts special 2, the one for no
  // held direction.
  for (const double ki : {100.0, 100.5}) {
    Casting play(Controller::side2, Look::Pemric);
    play.self().ki = ki;
    play.startCharge();
    play.tap(play.key(Control::ki));
    EXPECT_EQ(play.self().state, ki > 100 ? play.self().special(2) : play.self().moves.charge);
  }
}

TEST(Charge, LettingGoDuringACinematicIsNotSeen) {
  Casting play(Controller::side2, Look::Pemric);
  play.startCharge();
  play.fight().special = core::CameraMode::side1Cinematic;
  // The release falls in the cinematic, so the charge goes on afterwards although the button is
  // up. Forty frames are more than the 18 that this look's aura took above.
  play.release(play.key(Control::charge));
  play.run(40);
  EXPECT_EQ(play.self().ki, 200) << "the cast's 200, no more";

  play.fight().special = core::CameraMode::fight;
  play.run(40);
  EXPECT_EQ(play.self().state, play.self().moves.charge);
  EXPECT_GT(play.self().ki, 200);
}

TEST(Charge, ALoopedSoundEndsWithTheRoundAndIsNotHeardInThePauseMenu) {
  for (const Controller controller : {Controller::side2, Controller::computer}) {
    for (const char* ending : {"set p1.hp 0; run 2", "set p2.hp 0; run 2", "key Esc down; run 2"}) {
      SCOPED_TRACE(ending);
      Casting play(controller, Look::Vexa);
      play.enter(play.self().moves.charge);
      play.run(30);
      ASSERT_TRUE(isLooping(play));
      play.script(ending);
      EXPECT_FALSE(isLooping(play));
    }
  }
}

}  // namespace
