#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/geometry.h"
#include "engine/sprite.h"

namespace engine {

struct Colour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  friend constexpr bool operator==(Colour, Colour) = default;
};

/// How far the view reaches from a sprite's origin, for pictures that can keep inside it. In the units of the sprite's
/// artwork, unmirrored, and in whole steps, so that a picture kept inside is painted again only when a step changes.
struct Clearance {
  static constexpr double step = 8;
  /// From this many steps on, a side is open: no picture reaches so far.
  static constexpr int open = 17;

  int left = open;
  int right = open;
  int top = open;
  int bottom = open;

  /// Whether the view leaves some side less room than `open`.
  constexpr bool limited() const { return left < open || right < open || top < open || bottom < open; }
  /// Whether a picture that covers the box keeps inside.
  constexpr bool admits(const Box& cover) const {
    return (left == open || cover.left >= -left * step) && (right == open || cover.right <= right * step) &&
           (top == open || cover.top >= -top * step) && (bottom == open || cover.bottom <= bottom * step);
  }

  // NOLINTNEXTLINE(modernize-use-nullptr): it takes the 0 in the generated comparisons for a pointer.
  friend constexpr auto operator<=>(const Clearance&, const Clearance&) = default;
};

struct SpriteDraw {
  const Sprite* sprite = nullptr;
  int picture = 0;
  Vec2 position{};
  Vec2 scale{1, 1};       ///< A negative scale mirrors.
  double angle = 0;       ///< Degrees counterclockwise.
  double alpha = 1;       ///< Values above 1 draw opaque.
  bool airborne = false;  ///< Off the ground, for pictures that look different there.
  Clearance clearance{};  ///< For pictures that keep inside the view.
};

/// The room that the view leaves a sprite drawn unturned. Each side is rounded down to whole steps, so that a picture
/// kept inside them is whole.
Clearance clearanceIn(const Box& seen, const SpriteDraw& draw);

struct BoxDraw {
  Box box;
  Colour colour;
  double alpha = 1;
};

enum class Align { left, centre, right };

/// One line of text.
struct TextDraw {
  std::string text;
  Vec2 position;  ///< The middle of the line's height, at the end that `align` names.
  double size = 12;
  Colour colour{255, 255, 255};
  Align align = Align::centre;
  double alpha = 1;
};

using DrawCommand = std::variant<SpriteDraw, BoxDraw, TextDraw>;

/// Commands in painting order.
using Layer = std::vector<DrawCommand>;

/// Everything needed to show one frame. The view and the overlay are each stretched over the whole screen.
struct DrawList {
  Box view;              ///< The part of the room that is seen.
  double viewAngle = 0;  ///< Degrees by which the picture turns about the screen's centre.
  Layer room;            ///< In room coordinates, the background first.
  Vec2 overlaySize;
  Layer overlay;
};

}  // namespace engine
