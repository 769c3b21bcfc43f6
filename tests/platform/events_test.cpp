#include <gmock/gmock.h>

#include "platform/event_pump.h"

namespace {

using engine::Key;
using engine::PadButton;
using engine::Vec2;
using testing::ElementsAre;

/// One of SDL's virtual pads.
class Pad {
 public:
  enum class Family { letters, shapes };

  explicit Pad(Family family) {
    const bool shapes = family == Family::shapes;
    const SDL_VirtualJoystickDesc description{.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
                                              .type = SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                              .naxes = SDL_CONTROLLER_AXIS_MAX,
                                              .nbuttons = SDL_CONTROLLER_BUTTON_MAX,
                                              .vendor_id = shapes ? Uint16{0x054c} : Uint16{0x045e},
                                              .product_id = shapes ? Uint16{0x09cc} : Uint16{0x02ea}};
    joystick_ = SDL_JoystickOpen(SDL_JoystickAttachVirtualEx(&description));
    set(SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MIN);
    set(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MIN);
  }
  Pad(const Pad&) = delete;
  Pad& operator=(const Pad&) = delete;
  ~Pad() {
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
      if (SDL_JoystickGetDeviceInstanceID(index) == SDL_JoystickInstanceID(joystick_)) SDL_JoystickDetachVirtual(index);
    }
    SDL_JoystickClose(joystick_);
  }

  void set(SDL_GameControllerButton button, bool down) { SDL_JoystickSetVirtualButton(joystick_, button, down); }
  void set(SDL_GameControllerAxis axis, Sint16 value) { SDL_JoystickSetVirtualAxis(joystick_, axis, value); }

 private:
  SDL_Joystick* joystick_;
};

platform::Subsystem startDummyVideo() {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  return platform::Subsystem(SDL_INIT_VIDEO);
}

class Events : public testing::Test {
 protected:
  const engine::InputSnapshot& frame() {
    events.pump();
    return devices.take();
  }

  std::vector<int> connectedSlots() {
    const engine::InputSnapshot& input = frame();
    std::vector<int> slots;
    for (int slot = 0; slot < engine::padSlots; ++slot) {
      if (input.pads[slot].connected) slots.push_back(slot);
    }
    return slots;
  }

  static void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }
  static void key(Uint32 type, SDL_Scancode position, SDL_Keycode letter = SDLK_UNKNOWN) {
    push({.key = {.type = type, .keysym = {position, letter}}});
  }
  static void click(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 mouse = 0) {
    push({.button = {.type = type, .which = mouse, .button = button, .x = x, .y = y}});
  }
  static void finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 7) {
    push({.tfinger = {.type = type, .touchId = device, .fingerId = id, .x = x, .y = y}});
  }

  platform::Subsystem video = startDummyVideo();
  platform::Owned<SDL_Window> window{SDL_CreateWindow("", 0, 0, 1280, 720, SDL_WINDOW_RESIZABLE)};
  engine::Devices devices;
  platform::EventPump events{window.get(), devices};
};

TEST_F(Events, KeysGoByPositionAndAShortTapIsNotLost) {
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
    SDL_SetWindowSize(window.get(), width, height);
    push({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}});
    EXPECT_EQ(frame().pointer, onScreen);

    finger(SDL_FINGERDOWN, 1, static_cast<float>(x) / width, static_cast<float>(y) / height);
    finger(SDL_FINGERUP, 1, static_cast<float>(x) / width, static_cast<float>(y) / height);
    const Vec2 touched = frame().fingers.at(0);
    EXPECT_NEAR(touched.x, onScreen.x, 0.01);
    EXPECT_NEAR(touched.y, onScreen.y, 0.01);
    devices.movePointer({});
  }
}

TEST_F(Events, SeveralFingersAtOnceAndNoneCountedTwice) {
  finger(SDL_FINGERDOWN, 1, 0.25, 0.5);
  finger(SDL_FINGERDOWN, 2, 0.5, 0.5);
  finger(SDL_FINGERMOTION, 2, 0.75, 0.25);
  finger(SDL_FINGERDOWN, 3, 0, 0, SDL_MOUSE_TOUCHID);
  EXPECT_THAT(frame().fingers, ElementsAre(Vec2{320, 360}, Vec2{960, 180}));
  EXPECT_TRUE(frame().pointerDown);

  finger(SDL_FINGERUP, 1, 0.25, 0.5);
  click(SDL_MOUSEBUTTONDOWN, 960, 180, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
  click(SDL_MOUSEBUTTONDOWN, 9, 9, SDL_BUTTON_RIGHT);
  EXPECT_THAT(frame().fingers, ElementsAre(Vec2{960, 180}));
  EXPECT_FALSE(frame().pointerDown);

  click(SDL_MOUSEBUTTONDOWN, 9, 9);
  EXPECT_TRUE(frame().pointerDown);
}

// The game pictures the buttons of slots 4 and 5 as shapes, and those of 0 and 1 as letters.
TEST_F(Events, PadsTakeTheSlotsOfTheirFamilyFirstAndFreeThemAgain) {
  std::optional<Pad> first(Pad::Family::shapes);
  EXPECT_THAT(connectedSlots(), ElementsAre(4));
  const Pad second(Pad::Family::letters);
  EXPECT_THAT(connectedSlots(), ElementsAre(0, 4));
  const Pad third(Pad::Family::shapes);
  Pad fourth(Pad::Family::shapes);
  EXPECT_THAT(connectedSlots(), ElementsAre(0, 1, 4, 5));

  first.reset();
  EXPECT_THAT(connectedSlots(), ElementsAre(0, 1, 5));
  fourth.set(SDL_CONTROLLER_BUTTON_X, true);
  EXPECT_TRUE(frame().pads[1].buttons.has(PadButton::left));

  first.emplace(Pad::Family::letters);
  EXPECT_THAT(connectedSlots(), ElementsAre(0, 1, 4, 5));
}

TEST_F(Events, APadsStickIsAnAxisAndItsTriggersAreSteadyButtons) {
  Pad pad(Pad::Family::letters);
  frame();
  pad.set(SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MIN);
  pad.set(SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MAX);
  EXPECT_EQ(frame().pads[0].stick, (Vec2{-1, 1}));

  // A trigger presses at half-way and lets go under 0.35 of the way.
  for (const auto& [pull, down] : {std::pair{0.45, false}, {0.55, true}, {0.45, true}, {0.1, false}}) {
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
  frame();
  EXPECT_TRUE(events.quitRequested());
}

}  // namespace
