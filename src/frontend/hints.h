#pragma once

#include <initializer_list>
#include <string_view>

#include "frontend/sprites.h"
#include "frontend/widget.h"

namespace frontend {

/// The pictures of one button. A pad is pictured by its slot, not by its make.
struct Glyphs {
  const engine::Sprite* lowSlots;   ///< Pad slots 0 and 1.
  const engine::Sprite* highSlots;  ///< Pad slots 4 and 5.
  const engine::Sprite* leftHand;
  const engine::Sprite* rightHand = leftHand;

  constexpr const engine::Sprite* of(core::Device device) const {
    if (device.isPad()) return device.slot < 4 ? lowSlots : highSlots;
    return device.type == core::Device::Type::leftHandKeys ? leftHand : rightHand;
  }
};

/// Tells what a button does. It shows the glyph of the device in use and answers no input.
struct Hint {
  engine::Kind kind;
  Glyphs glyphs;
  std::string_view caption;
  double glyphWidth = 76;
};

inline constexpr Hint moveHint{{"objMoveHint"}, {&sDirectionPad, &sDirectionPad, &sKeysWS}, "Move", 130};
inline constexpr Hint selectHint{{"objX"}, {&XboxOne_A, &PS4_Cross, &Keyboard_Enter, &Keyboard_Space}, "Select"};
inline constexpr Hint backHint{{"objO"}, {&XboxOne_B, &PS4_Circle, &Keyboard_H, &Keyboard_Backspace}, "Back"};
inline constexpr Hint escapeHint{{"objEscapeHint"}, {&XboxOne_B, &PS4_Circle, &Keyboard_Esc}, "Back"};

/// A hint's glyph with its caption to the right, of the same size on the screen in rooms of every size.
class HintIcon : public Widget {
 public:
  HintIcon(const core::Context& inContext, const Hint& hint, engine::Vec2 at,
           core::Controller side = core::Controller::side1)
      : Widget(inContext, hint.kind, at), hint_(hint), side_(side) {}

  void draw(engine::Layer& layer) const override;

 private:
  const Hint& hint_;
  core::Controller side_;
};

/// Lines side 1's hints up along the bottom of the running room.
void placeHints(const core::Context& context, std::initializer_list<const Hint*> hints);

}  // namespace frontend
