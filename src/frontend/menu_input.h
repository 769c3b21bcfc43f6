#pragma once

#include "core/controls.h"

namespace frontend {

/// One menu action on each kind of device.
struct MenuBinding {
  engine::PadButton pad;
  engine::Key leftHand;
  engine::Key rightHand = leftHand;
};

inline constexpr MenuBinding input_up{engine::PadButton::dup, engine::Key::W, engine::Key::Up};
inline constexpr MenuBinding input_down{engine::PadButton::ddown, engine::Key::S, engine::Key::Down};
inline constexpr MenuBinding input_left{engine::PadButton::dleft, engine::Key::A, engine::Key::Left};
inline constexpr MenuBinding input_right{engine::PadButton::dright, engine::Key::D, engine::Key::Right};
inline constexpr MenuBinding input_select{engine::PadButton::bottom, engine::Key::Enter, engine::Key::Space};
inline constexpr MenuBinding input_back{engine::PadButton::right, engine::Key::H, engine::Key::Backspace};
/// The way back from screens without a cursor, and side 2's from the pause and controls menus.
inline constexpr MenuBinding input_escape{engine::PadButton::right, engine::Key::Esc};

// The select rooms only.
inline constexpr MenuBinding input_back1{engine::PadButton::lshoulder, engine::Key::F};  ///< The previous stage.
inline constexpr MenuBinding input_back2{engine::PadButton::rshoulder, engine::Key::G};  ///< The next stage.
inline constexpr MenuBinding input_music1{engine::PadButton::ltrigger, engine::Key::R};
inline constexpr MenuBinding input_music2{engine::PadButton::rtrigger, engine::Key::T};
inline constexpr MenuBinding input_exit{engine::PadButton::top, engine::Key::Esc};

/// One side's device in this frame: the one that it would fight with.
class MenuInput {
 public:
  MenuInput(const engine::Input& input, core::Controller side) : input_(input), device_(core::deviceOf(input, side)) {}

  /// True in the frame of the press only: nothing repeats.
  bool pressed(const MenuBinding& binding) const {
    if (device_.isPad()) return input_.padButton(device_.slot, binding.pad).pressed();
    const bool leftHand = device_.type == core::Device::Type::leftHandKeys;
    return input_.key(leftHand ? binding.leftHand : binding.rightHand).pressed();
  }

  core::Device device() const { return device_; }

 private:
  const engine::Input& input_;
  core::Device device_;
};

}  // namespace frontend
