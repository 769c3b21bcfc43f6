#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "engine/enum_set.h"
#include "engine/geometry.h"

namespace engine {

// clang-format off
/// Keys by their position on a US keyboard.
enum class Key {
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Up, Down, Left, Right, Enter, Esc, Space, Backspace, F1, F5,
  count  ///< Not a key: how many there are. A new key goes before it.
};

/// `bottom`, `left`, `top` and `right` are the face buttons.
enum class PadButton {
  bottom, left, top, right, lshoulder, rshoulder, ltrigger, rtrigger, rstick, start, dup, ddown, dleft, dright,
  count  ///< Not a button: how many there are. A new button goes before it.
};
// clang-format on

inline constexpr std::size_t keyCount = static_cast<std::size_t>(Key::count);
inline constexpr std::size_t padButtonCount = static_cast<std::size_t>(PadButton::count);
static_assert(keyCount <= 64 && padButtonCount <= 64, "an EnumSet holds no more than 64 values");

inline constexpr int padSlots = 8;

/// The pointer and the fingers are given in these units, whatever size the window has.
inline constexpr Vec2 screenSize{1280, 720};

/// The devices at the start of one frame.
struct InputSnapshot {
  struct Pad {
    bool connected = false;
    EnumSet<PadButton> buttons;
    Vec2 stick;  ///< The left stick, -1 to 1 on each axis.
  };

  EnumSet<Key> keys;
  std::array<Pad, padSlots> pads;
  Vec2 pointer;
  bool pointerDown = false;
  std::vector<Vec2> fingers;
};

/// A rectangle of the overlay that holds a key down while it is touched.
struct TouchRegion {
  Box area;
  Key key;
};

/// One button over two frames.
struct Button {
  bool before = false;
  bool now = false;

  constexpr bool held() const { return now; }
  constexpr bool pressed() const { return now && !before; }
  constexpr bool released() const { return before && !now; }
};

/// What game logic reads of the devices.
class Input {
 public:
  void beginFrame(const InputSnapshot& snapshot, std::span<const TouchRegion> regions, Vec2 overlaySize);

  /// The game's key state: the keyboard and the touch regions.
  Button key(Key key) const { return {keysBefore_.has(key), keys_.has(key)}; }
  /// The keyboard alone.
  bool hardwareKeyHeld(Key key) const { return now_.keys.has(key); }

  bool padConnected(int slot) const { return now_.pads[slot].connected; }
  Button padButton(int slot, PadButton button) const {
    return {padButtonsBefore_[slot].has(button), now_.pads[slot].buttons.has(button)};
  }
  Vec2 padStick(int slot) const { return now_.pads[slot].stick; }

  Button pointerButton() const { return {pointerDownBefore_, now_.pointerDown}; }
  Vec2 pointerOnScreen() const { return now_.pointer; }

  /// Whether a finger has touched the screen, or the pointer has worked a touch region, since the game began.
  bool everTouched() const { return everTouched_; }
  /// For how many frames the keyboard or a pad has been played without a touch: counted from the first key or button
  /// pressed after the last frame with a touch. None until then, and before the first touch.
  std::optional<int> framesPlayedOffTouch() const { return framesPlayedOffTouch_; }

 private:
  InputSnapshot now_;
  EnumSet<Key> keys_;
  EnumSet<Key> keysBefore_;
  std::array<EnumSet<PadButton>, padSlots> padButtonsBefore_;
  bool pointerDownBefore_ = false;
  bool everTouched_ = false;
  std::optional<int> framesPlayedOffTouch_;
};

}  // namespace engine
