#pragma once

#include <cairo.h>

#include <functional>
#include <optional>

#include "engine/draw_list.h"
#include "engine/sprite.h"

namespace art {

/// How to paint one sprite. Painting keeps no state, so it may be done on any thread.
struct Artwork {
  engine::Box bounds;  ///< Holds every picture, in the game's units about the sprite's origin.
  /// Paints one picture in the game's units, with the origin at (0, 0).
  std::function<void(cairo_t*, int picture)> paint;
  double density = 2;   ///< Pixels to a unit. At 2 a picture is shown pixel for pixel in a 1280 x 720 window.
  bool opaque = false;  ///< Every picture fills its bounds.
  /// Paints a picture as it looks while the sprite's instance is off the ground, if that differs.
  std::function<void(cairo_t*, int picture)> paintAirborne;
  /// Paints a picture kept inside the room that a draw's clearance leaves, on the ground or off it, if that differs.
  std::function<void(cairo_t*, int picture, bool airborne, engine::Clearance)> paintKept;
};

/// The artwork with the painting that the draw asks for: kept inside the view, off the ground or plain.
Artwork asDrawn(Artwork artwork, const engine::SpriteDraw& draw);

/// Empty if nobody paints this sprite.
std::optional<Artwork> findArtwork(const engine::Sprite& sprite);

}  // namespace art
