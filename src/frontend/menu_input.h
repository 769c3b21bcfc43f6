#pragma once

#include "core/controls.h"

namespace frontend {

using core::Binding;

inline constexpr Binding input_up{engine::PadButton::dup, engine::Key::W, engine::Key::Up};
inline constexpr Binding input_down{engine::PadButton::ddown, engine::Key::S, engine::Key::Down};
inline constexpr Binding input_left{engine::PadButton::dleft, engine::Key::A, engine::Key::Left};
inline constexpr Binding input_right{engine::PadButton::dright, engine::Key::D, engine::Key::Right};
inline constexpr Binding input_select{engine::PadButton::bottom, engine::Key::Enter, engine::Key::Space};
inline constexpr Binding input_back{engine::PadButton::right, engine::Key::H, engine::Key::Backspace};
/// The way back from screens without a cursor, and side 2's from the pause and controls menus, but on pad slot 1.
inline constexpr Binding input_escape{engine::PadButton::right, engine::Key::Esc};
/// Side 2's way back from the pause and controls menus on pad slot 1, which goes back with start.
inline constexpr Binding input_backOnSlot1{engine::PadButton::start, engine::Key::Esc};

/// Side 2's way back from the pause and controls menus.
constexpr const Binding& side2MenuBack(core::Device device) {
  return device.isPad() && device.slot == 1 ? input_backOnSlot1 : input_escape;
}

// The select rooms only.
inline constexpr Binding input_back1{engine::PadButton::lshoulder, engine::Key::F};  ///< The previous stage.
inline constexpr Binding input_back2{engine::PadButton::rshoulder, engine::Key::G};  ///< The next stage.
inline constexpr Binding input_music1{engine::PadButton::ltrigger, engine::Key::R};
inline constexpr Binding input_music2{engine::PadButton::rtrigger, engine::Key::T};
inline constexpr Binding input_exit{engine::PadButton::top, engine::Key::Esc};

/// One side's device in this frame: the one that it would fight with.
class MenuInput {
 public:
  MenuInput(const engine::Input& input, core::Controller side) : input_(input), device_(core::deviceOf(input, side)) {}

  /// True in the frame of the press only: nothing repeats.
  bool pressed(const Binding& binding) const { return core::buttonOf(input_, device_, binding).pressed(); }

  core::Device device() const { return device_; }

 private:
  const engine::Input& input_;
  core::Device device_;
};

}  // namespace frontend
