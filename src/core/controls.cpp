/*
 * Decides which device each human side holds and turns its state into one frame's InputFlags. The
 * `readings` table gives each side its way of choosing a device, and `bindings` gives each action
 * its button or key. The device is worked out afresh from the connected pads on each call, so
 * plugging one in or out can move either side to another device at once.
 */
#include "core/controls.h"

#include "engine/keyed.h"

namespace core {
namespace {

using engine::Key;
using engine::PadButton;

// Each row holds the pad button, the left-hand key and the right-hand key. W and Up also serve as
// the up direction, so on the keyboard a jump press comes with `input_up`, while on a pad the two
// are separate.
constexpr engine::ByKey<Control, Binding> bindings{{
    {Control::jump, {PadButton::bottom, Key::W, Key::Up}},
    {Control::attack, {PadButton::left, Key::R, Key::J}},
    {Control::ki, {PadButton::top, Key::F, Key::B}},
    {Control::block, {PadButton::right, Key::T, Key::K}},
    {Control::charge, {PadButton::rshoulder, Key::Y, Key::L}},
    {Control::teleport, {PadButton::lshoulder, Key::G, Key::N}},
    {Control::transform, {PadButton::rstick, Key::H, Key::M}},
    {Control::pause, {PadButton::start, Key::Esc, Key::Enter}},
}};

// A stick pushed exactly this far counts: (-0.5, 0.2) reads as left and nothing else.
constexpr double stickThreshold = 0.5;

constexpr Device pad(int slot) {
  return {Device::Type::pad, slot};
}
constexpr Device leftHandKeys{Device::Type::leftHandKeys};
constexpr Device rightHandKeys{Device::Type::rightHandKeys};

/// How a player's side reads what the player holds.
struct Reading {
  Controller side;
  Device (*device)(const engine::Input& input);
  bool touchSteers;  ///< The touch regions count as its direction keys.
  /// On the keyboard, Z and X cast its specials 2 and 3, and V special 4 on the ground and special 1 in flight. C is
  /// read too, into `input_special1`, on which no state acts.
  bool hasSpecialKeys;
};

constexpr engine::ByKey<Controller, Reading, Controller::side2, &Reading::side> readings{{
    {.side = Controller::side1, .device = side1Device, .touchSteers = true, .hasSpecialKeys = true},
    {.side = Controller::side2, .device = side2Device, .touchSteers = false, .hasSpecialKeys = false},
}};

void readDirections(InputFlags& flags, const engine::Input& input, Device device, const Reading& reading) {
  // A stick cannot point two opposite ways, but two opposite keys can be held together, and then
  // both flags are set.
  if (device.isPad()) {
    const engine::Vec2 stick = input.padStick(device.slot);
    flags.input_left = engine::atMost(stick.x, -stickThreshold);
    flags.input_right = engine::atLeast(stick.x, stickThreshold);
    flags.input_up = engine::atMost(stick.y, -stickThreshold);
    flags.input_down = engine::atLeast(stick.y, stickThreshold);
    return;
  }
  const auto held = [&](Key leftHand, Key rightHand) {
    const Key key = device.type == Device::Type::leftHandKeys ? leftHand : rightHand;
    // Side 2 asks for the hardware key, so that touches meant for side 1 never steer it.
    return reading.touchSteers ? input.key(key).held() : input.hardwareKeyHeld(key);
  };
  flags.input_left = held(Key::A, Key::Left);
  flags.input_right = held(Key::D, Key::Right);
  flags.input_up = held(Key::W, Key::Up);
  flags.input_down = held(Key::S, Key::Down);
}

}  // namespace

Device side1Device(const engine::Input& input) {
  if (input.padConnected(0)) return pad(0);
  if (input.padConnected(4)) return pad(4);
  return leftHandKeys;
}

// Follows the choice of side1Device, so the two must change together. Slots 1 and 5 are never side
// 1's. If side 1 has pad 0, pad 4 is free; if it has pad 4, the left-hand keys are free; if it has
// those keys, the right-hand ones are left. With pad 4 alone, for example, side 1 takes it and
// side 2 gets the left-hand keys.
Device side2Device(const engine::Input& input) {
  if (input.padConnected(1)) return pad(1);
  if (input.padConnected(0)) return input.padConnected(4) ? pad(4) : leftHandKeys;
  if (input.padConnected(5)) return pad(5);
  return input.padConnected(4) ? leftHandKeys : rightHandKeys;
}

Device deviceOf(const engine::Input& input, Controller controller) {
  // The table ends at side2, so the controller must be one of the two human sides.
  return readings[controller].device(input);
}

engine::Button buttonOf(const engine::Input& input, Device device, const Binding& binding) {
  if (device.isPad()) return input.padButton(device.slot, binding.pad);
  return input.key(device.type == Device::Type::leftHandKeys ? binding.leftHand : binding.rightHand);
}

engine::Button buttonOf(const engine::Input& input, Device device, Control control) {
  return buttonOf(input, device, bindings[control]);
}

InputFlags readInputFlags(const engine::Input& input, Controller controller) {
  const Reading& reading = readings[controller];
  // Read once, so that directions and presses come from the same device.
  const Device device = reading.device(input);
  const auto pressed = [&](Control control) { return buttonOf(input, device, control).pressed(); };

  InputFlags flags;
  readDirections(flags, input, device, reading);
  flags.input_jump = pressed(Control::jump);
  flags.input_attack = pressed(Control::attack);
  flags.input_ki = pressed(Control::ki);
  flags.input_block = pressed(Control::block);
  flags.input_charge = pressed(Control::charge);
  flags.input_teleport = pressed(Control::teleport);
  flags.input_transform = pressed(Control::transform);
  flags.input_pause = pressed(Control::pause);
  // With a pad in side 1's hands these four stay false, even if the keys are pressed.
  if (reading.hasSpecialKeys && !device.isPad()) {
    flags.input_special1 = input.key(Key::C).pressed();
    flags.input_special2 = input.key(Key::Z).pressed();
    flags.input_special3 = input.key(Key::X).pressed();
    flags.input_special4 = input.key(Key::V).pressed();
  }
  return flags;
}

}  // namespace core
