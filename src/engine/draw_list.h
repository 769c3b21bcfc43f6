#pragma once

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

struct SpriteDraw {
  const Sprite* sprite = nullptr;
  int picture = 0;
  Vec2 position{};
  Vec2 scale{1, 1};       ///< A negative scale mirrors.
  double angle = 0;       ///< Degrees counterclockwise.
  double alpha = 1;       ///< Values above 1 draw opaque.
  bool airborne = false;  ///< Off the ground, for pictures that look different there.
};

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
