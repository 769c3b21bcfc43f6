#pragma once

#include "art/image.h"
#include "engine/draw_list.h"
#include "render/transform.h"

// Where things land on the screen. The screen's unit is the pixel.

namespace render {

struct Size {
  int width = 0;
  int height = 0;

  friend constexpr bool operator==(Size, Size) = default;
};

Transform roomToScreen(const engine::DrawList& list, Size screen);
Transform overlayToScreen(const engine::DrawList& list, Size screen);

// From the units in which a command's artwork is painted to those of its layer. A box's artwork is the unit square.

Transform artworkToLayer(const engine::SpriteDraw& draw);
Transform artworkToLayer(const engine::BoxDraw& draw);
Transform artworkToLayer(const engine::TextDraw& draw);

Transform pixelsToArtwork(const art::Image& image);

/// Moves a picture that is shown pixel for pixel onto whole pixels, where it is sharp and cheap to draw.
Transform snapped(Transform pixelsToScreen);

}  // namespace render
