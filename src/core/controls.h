#pragma once

#include "core/roster.h"
#include "engine/input.h"

namespace core {

/// What one player holds. The two sides never get the same one, in the menus or in a fight.
struct Device {
  enum class Type { pad, leftHandKeys, rightHandKeys };

  Type type;
  int slot = 0;

  constexpr bool isPad() const { return type == Type::pad; }
};

Device side1Device(const engine::Input& input);
Device side2Device(const engine::Input& input);

/// One action on each kind of device.
struct Binding {
  engine::PadButton pad;
  engine::Key leftHand;
  engine::Key rightHand = leftHand;
};

engine::Button buttonOf(const engine::Input& input, Device device, const Binding& binding);

enum class Control { jump, attack, ki, block, charge, teleport, transform, pause, last = pause };

engine::Button buttonOf(const engine::Input& input, Device device, Control control);

/// A human fighter's input for one frame. Directions are held; the rest are presses.
struct InputFlags {
  bool input_left = false, input_right = false, input_up = false, input_down = false;
  bool input_jump = false, input_attack = false, input_ki = false, input_block = false;
  bool input_charge = false, input_teleport = false, input_transform = false, input_pause = false;
  /// Side 1's keyboard only. No state acts on `input_special1`.
  bool input_special1 = false, input_special2 = false, input_special3 = false, input_special4 = false;
};

/// The device of a human controller.
Device deviceOf(const engine::Input& input, Controller controller);
InputFlags readInputFlags(const engine::Input& input, Controller controller);

}  // namespace core
