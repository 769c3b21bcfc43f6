/*
 * Runs transformations from start to finish and checks the new form, the camera and the frames on
 * which their events fall. The first test covers every look that has a higher form; the second
 * samples a few looks every frame and notes when each event is first seen.
 */
#include "moves/casting.h"

namespace {

using core::CameraMode;
using core::Controller;
using core::Look;
using support::Casting;

TEST(Transformation, EveryOneRaisesTheFormAndGivesTheCameraBack) {
  support::forEveryLook(support::allControllers, [](Controller controller, const core::LookInfo& look) {
    // The highest form has nothing to rise to, so this look is skipped.
    if (look.form == core::formMaxOf(look.character)) return;
    Casting play(controller, look.look);
    core::Fighter& caster = play.self();
    play.arrange({800, 500}, {1100, Casting::floorY});
    // The computer has no keys to press, so its state is entered directly.
    if (caster.isIA()) {
      play.enter(caster.moves.transform);
    } else {
      play.tap(play.key(core::Control::transform));
    }

    play.run(120);
    EXPECT_EQ(play.fight().special, caster.side.cinematic);
    ASSERT_GE(play.runOutState(), 0);
    EXPECT_EQ(caster.form, look.form + 1);
    EXPECT_EQ(caster.state, caster.states.fly);
    EXPECT_EQ(caster.y, 500);
    EXPECT_EQ(play.fight().special, CameraMode::fight);
    EXPECT_FALSE(core::hasChargeAura(caster));
  });
}

TEST(Transformation, CameraFlashPaymentAndEndFallOnTheirFrames) {
  // Frames count from 0, so -1 can't be mistaken for one.
  constexpr int never = -1;
  struct Case {
    Controller controller;
    Look look;
    std::array<int, 4> cameraFlashPaymentEnd;
  };
  // Five frames to a picture: the row's flash picture and end, payment at the flash or the end, and side 2's
  // Dravik keeps the camera until the flash.
  for (const Case& expected : {
           // The flash at frame 90 is picture 18 and the end at frame 240 is picture 48, at five
           // frames each.
           Case{Controller::side1, Look::Tavlo, {0, 90, 90, 240}},
           Case{Controller::side1, Look::TavloTKR, {0, 50, 50, 240}},
           Case{Controller::side1, Look::TavloTKV, {0, 110, 165, 165}},
           Case{Controller::side2, Look::TavloTKV, {0, 110, 110, 165}},
           Case{Controller::side2, Look::DravikTKV, {90, 90, 90, 260}},
           Case{Controller::computer, Look::Dravik, {0, 60, never, 135}},
       }) {
    Casting play(expected.controller, expected.look);
    core::Fighter& caster = play.self();
    std::array seen{never, never, never, never};
    play.enter(caster.moves.transform);
    // Sampling comes before the step, so frame 0 shows the fight just after the state was entered.
    // The loop stops once the last event, the end, is seen.
    for (int frame = 0; frame < 300 && seen.back() == never; ++frame, play.run()) {
      const std::array now{!play.fight().isLive(), play.count(core::objFlash) > 0, caster.ki == 100,
                           caster.state != caster.moves.transform};
      for (std::size_t event = 0; event < now.size(); ++event) {
        // Only the first sighting is kept; an event that lasts for several frames doesn't move its
        // number.
        if (now[event] && seen[event] == never) seen[event] = frame;
      }
    }
    EXPECT_EQ(seen, expected.cameraFlashPaymentEnd) << caster.kind().name;
  }
}

}  // namespace
