#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "frontend/layout.h"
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

/// Up and down through a column of entries.
inline constexpr Hint moveHint{{"objMoveHint"}, {&sDirectionPad, &sDirectionPad, &sKeysWS, &sKeysUpDown}, "Move", 130};
/// Every way through a grid.
inline constexpr Hint moveAroundHint{
    {"objMoveAroundHint"}, {&sDirectionPad, &sDirectionPad, &sKeysWASD, &sArrowKeys}, "Move", 130};
inline constexpr Hint selectHint{{"objX"}, {&XboxOne_A, &PS4_Cross, &Keyboard_Enter, &Keyboard_Space}, "Select"};
inline constexpr Hint backHint{{"objO"}, {&XboxOne_B, &PS4_Circle, &Keyboard_H, &Keyboard_Backspace}, "Back"};
/// Side 2's way back from the pause and controls menus: start on pad slot 1, the right face button on slots 4 and 5.
inline constexpr Hint side2MenuBackHint{{"objSide2BackHint"}, {&sPadStart, &PS4_Circle, &Keyboard_Esc}, "Back"};
inline constexpr Hint escapeHint{{"objEscapeHint"}, {&XboxOne_B, &PS4_Circle, &Keyboard_Esc}, "Back"};

/// A hint as one side is shown it, and where.
struct ShownHint {
  const Hint* hint;
  core::Controller side;
  engine::Vec2 at;
};

/// A hint's glyph with its caption to the right, of the same size on the screen in rooms of every size.
void drawHint(engine::Layer& layer, const engine::World& world, const ShownHint& shown);

/// Shows one action's hint to each side that it names. It stands where the room puts it, the place of side 1's hint
/// unless the room shows that elsewhere.
class HintIcon : public Widget {
 public:
  HintIcon(const core::Context& inContext, const Hint& hint, engine::Vec2 at,
           core::Controller side = core::Controller::side1)
      : HintIcon(inContext, hint.kind, at, {{&hint, side, at}}) {}
  HintIcon(const core::Context& inContext, const engine::Kind& kind, engine::Vec2 at, std::vector<ShownHint> shown)
      : Widget(inContext, kind, at), shown_(std::move(shown)) {}

  void draw(engine::Layer& layer) const override;

 private:
  std::vector<ShownHint> shown_;
};

/// Lines side 1's hints up along the bottom of the running room.
void placeHints(const core::Context& context, std::initializer_list<const Hint*> hints);

/// The hints of a menu with a cursor, which side 2 steers too in local versus: its hints then stand on the right.
void placeMenuHints(const core::Context& context);

}  // namespace frontend
