/*
 * Checks what keys, mouse, fingers and pads become by the time the game reads them. Each test has
 * its own window, devices and pump from the fixture; it pushes SDL events and compares the
 * snapshot that the next frame() returns. Since every frame() call consumes a frame, the number of
 * calls between two checks is part of the test.
 */
#include <gmock/gmock.h>

#include "platform/events.h"

namespace {

using engine::Key;
using engine::PadButton;
using engine::Vec2;
using support::Events;
using support::Pad;
using testing::ElementsAre;

TEST_F(Events, KeysGoByPositionAndAShortTapIsNotLost) {
  // The key at W's position types a z here, as on a French keyboard. Press and release both arrive
  // before the first frame, which must still show the key; the second must not.
  key(SDL_KEYDOWN, SDL_SCANCODE_W, SDLK_z);
  key(SDL_KEYUP, SDL_SCANCODE_W, SDLK_z);
  const auto keys = frame().keys;
  EXPECT_TRUE(keys.has(Key::W));
  EXPECT_FALSE(keys.has(Key::Z));
  EXPECT_FALSE(frame().keys.has(Key::W));
}

TEST_F(Events, LosingFocusLetsGoOfEverything) {
  key(SDL_KEYDOWN, SDL_SCANCODE_LEFT);
  click(SDL_MOUSEBUTTONDOWN, 5, 5);
  finger(SDL_FINGERDOWN, 1, 0.5, 0.5);
  // This frame makes sure that the input had arrived before the focus goes, or the checks below
  // would pass on nothing.
  ASSERT_TRUE(frame().keys.has(Key::Left));

  push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
  const engine::InputSnapshot& input = frame();
  EXPECT_FALSE(input.keys.has(Key::Left));
  EXPECT_FALSE(input.pointerDown);
  EXPECT_TRUE(input.fingers.empty());
}

TEST_F(Events, MouseAndFingersFindTheSamePointInWindowsOfEveryShape) {
  struct Case {
    int width, height, x, y;
    Vec2 onScreen;
  };
  // A quarter across and three quarters down the 1280 x 720 picture, which each window shows as large as fits, in
  // its middle; the last point is in the border, 300 window pixels left of the picture at a scale of 1.5.
  for (const auto& [width, height, x, y, onScreen] : {Case{1280, 720, 320, 540, {320, 540}},
                                                      {640, 360, 160, 270, {320, 540}},
                                                      {2560, 1080, 800, 810, {320, 540}},
                                                      {640, 1000, 160, 590, {320, 540}},
                                                      {2560, 1080, 20, 0, {-200, 0}}}) {
    SCOPED_TRACE(testing::Message() << width << " x " << height);
    // In the 2560 x 1080 window the scale is 1.5 and the picture 1920 wide, with borders of 320:
    // (800 - 320) / 1.5 = 320 and 810 / 1.5 = 540. The point at 20 gives (20 - 320) / 1.5 = -200,
    // as positions in the border aren't clamped.
    SDL_SetWindowSize(window.get(), width, height);
    push({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}});
    EXPECT_EQ(frame().pointer, onScreen);

    finger(SDL_FINGERDOWN, 1, static_cast<float>(x) / width, static_cast<float>(y) / height);
    // Lifted within the same frame, the finger must still be reported once, like a short key tap.
    finger(SDL_FINGERUP, 1, static_cast<float>(x) / width, static_cast<float>(y) / height);
    const Vec2 touched = frame().fingers.at(0);
    EXPECT_NEAR(touched.x, onScreen.x, 0.01);
    EXPECT_NEAR(touched.y, onScreen.y, 0.01);
    // Most cases expect the same point, so the pointer is moved away to keep a stale position from
    // passing the next one.
    devices.movePointer({});
  }
}

TEST_F(Events, SeveralFingersAtOnceAndNoneCountedTwice) {
  finger(SDL_FINGERDOWN, 1, 0.25, 0.5);
  finger(SDL_FINGERDOWN, 2, 0.5, 0.5);
  finger(SDL_FINGERMOTION, 2, 0.75, 0.25);
  // SDL marks a touch that it made from the mouse with this id. It must not appear among the
  // fingers, just as the click made from a touch below must not count as the mouse.
  finger(SDL_FINGERDOWN, 3, 0, 0, SDL_MOUSE_TOUCHID);
  EXPECT_THAT(frame().fingers, ElementsAre(Vec2{320, 360}, Vec2{960, 180}));
  EXPECT_TRUE(frame().pointerDown);

  finger(SDL_FINGERUP, 1, 0.25, 0.5);
  click(SDL_MOUSEBUTTONDOWN, 960, 180, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
  click(SDL_MOUSEBUTTONDOWN, 9, 9, SDL_BUTTON_RIGHT);
  EXPECT_THAT(frame().fingers, ElementsAre(Vec2{960, 180}));
  // Finger 2 is still down, but the pointer went with finger 1, and neither the click made from a
  // touch nor the right button presses it.
  EXPECT_FALSE(frame().pointerDown);

  click(SDL_MOUSEBUTTONDOWN, 9, 9);
  EXPECT_TRUE(frame().pointerDown);
}

// The game pictures the buttons of slots 4 and 5 as shapes, and those of 0 and 1 as letters.
TEST_F(Events, PadsTakeTheSlotsOfTheirFamilyFirstAndFreeThemAgain) {
  // Held in an optional so that the pad can be unplugged and another plugged in during the test.
  std::optional<Pad> first(Pad::Family::shapes);
  EXPECT_THAT(connectedSlots(), ElementsAre(4));
  const Pad second(Pad::Family::letters);
  EXPECT_THAT(connectedSlots(), ElementsAre(0, 4));
  const Pad third(Pad::Family::shapes);
  Pad fourth(Pad::Family::shapes);
  // The third pad takes 5, the other slot of its family. The fourth finds both taken and falls
  // back to slot 1.
  EXPECT_THAT(connectedSlots(), ElementsAre(0, 1, 4, 5));

  first.reset();
  EXPECT_THAT(connectedSlots(), ElementsAre(0, 1, 5));
  // Shows that slot 1 really is the fourth pad, and that it kept its slot when the first one left.
  fourth.set(SDL_CONTROLLER_BUTTON_X, true);
  EXPECT_TRUE(frame().pads[1].buttons.has(PadButton::left));

  first.emplace(Pad::Family::letters);
  // Slots 0 and 1 are taken, so this pad of letters gets the freed slot 4.
  EXPECT_THAT(connectedSlots(), ElementsAre(0, 1, 4, 5));
}

TEST_F(Events, APadsStickIsAnAxisAndItsTriggersAreSteadyButtons) {
  Pad pad(Pad::Family::letters);
  // Lets the pad connect before its axes move.
  frame();
  pad.set(SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MIN);
  pad.set(SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MAX);
  EXPECT_EQ(frame().pads[0].stick, (Vec2{-1, 1}));

  // A trigger presses at half-way and lets go under 0.35 of the way.
  for (const auto& [pull, down] : {std::pair{0.45, false}, {0.55, true}, {0.45, true}, {0.1, false}}) {
    // Maps a pull from 0 to 1 onto the whole axis: 0.45 gives about -3276 and 0.55 about 3276. The
    // order of the pulls matters, as 0.45 is up on the way in and still down on the way back.
    pad.set(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, static_cast<Sint16>((2 * pull - 1) * SDL_JOYSTICK_AXIS_MAX));
    const auto buttons = frame().pads[0].buttons;
    EXPECT_EQ(buttons.has(PadButton::rtrigger), down) << pull;
    EXPECT_FALSE(buttons.has(PadButton::ltrigger));
  }
}

TEST_F(Events, ClosingTheWindowAsksToQuit) {
  frame();
  EXPECT_FALSE(events.quitRequested());
  push({.type = SDL_QUIT});
  // The request is noticed only when the queue is pumped.
  frame();
  EXPECT_TRUE(events.quitRequested());
}

}  // namespace
