/*
 * Feeds made-up input through SDL's own event queue, so that the real event pump is tested without
 * a screen or hardware. A test pushes events or sets a virtual pad, then calls frame(), which
 * pumps the queue into the devices and returns one frame's input. Nothing pushed is visible before
 * that call.
 */
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/event_pump.h"

// A window on SDL's dummy video driver, its event pump, and virtual pads, for the tests of what devices send.

namespace support {

/// One of SDL's virtual pads.
class Pad {
 public:
  // The family decides the vendor and product numbers that the pad reports, and with them which
  // slots it prefers.
  enum class Family { letters, shapes };

  explicit Pad(Family family) {
    const bool shapes = family == Family::shapes;
    const SDL_VirtualJoystickDesc description{.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
                                              .type = SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                              .naxes = SDL_CONTROLLER_AXIS_MAX,
                                              .nbuttons = SDL_CONTROLLER_BUTTON_MAX,
                                              .vendor_id = shapes ? Uint16{0x054c} : Uint16{0x045e},
                                              .product_id = shapes ? Uint16{0x09cc} : Uint16{0x02ea}};
    // Attaching returns a device index, which is what opening takes. A trigger axis at 0 would be
    // pulled half-way, which counts as pressed, so both are moved to their minimum at once.
    joystick_ = SDL_JoystickOpen(SDL_JoystickAttachVirtualEx(&description));
    set(SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MIN);
    set(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MIN);
  }
  // A copy would detach and close the same joystick a second time.
  Pad(const Pad&) = delete;
  Pad& operator=(const Pad&) = delete;
  ~Pad() {
    // Detaching needs the device index, which shifts as other pads come and go, so the pad is
    // found again by its lasting instance id.
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
      if (SDL_JoystickGetDeviceInstanceID(index) == SDL_JoystickInstanceID(joystick_)) SDL_JoystickDetachVirtual(index);
    }
    SDL_JoystickClose(joystick_);
  }

  // The new value reaches the game with the next pump, so a test sets it first and calls frame()
  // afterwards.
  void set(SDL_GameControllerButton button, bool down) { SDL_JoystickSetVirtualButton(joystick_, button, down); }
  void set(SDL_GameControllerAxis axis, Sint16 value) { SDL_JoystickSetVirtualAxis(joystick_, axis, value); }

 private:
  SDL_Joystick* joystick_;
};

inline platform::Subsystem startDummyVideo() {
  // Hints must be set before the subsystem starts. The override priority wins over a driver named
  // in the environment.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  return platform::Subsystem(SDL_INIT_VIDEO);
}

/// A window and what it passes on to the game's devices.
class Window {
 public:
  const engine::InputSnapshot& frame() {
    events.pump();
    return devices.take();
  }

  // Takes a frame of input like frame() does, so a short tap pushed before it is used up here.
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
  // The position is a fraction of the window, from 0 to 1, unlike the pixels that click takes.
  static void finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 7) {
    push({.tfinger = {.type = type, .touchId = device, .fingerId = id, .x = x, .y = y}});
  }

  // The order of these members matters: SDL's video must run before the window is made, and the
  // pump needs both window and devices. They are destroyed in reverse.
  platform::Subsystem video = startDummyVideo();
  platform::Owned<SDL_Window> window{SDL_CreateWindow("", 0, 0, 1280, 720, SDL_WINDOW_RESIZABLE)};
  engine::Devices devices;
  platform::EventPump events{window.get(), devices};
};

class Events : public ::testing::Test, protected Window {};

}  // namespace support
