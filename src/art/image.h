#pragma once

#include <cstdint>
#include <vector>

#include "art/artwork.h"
#include "engine/draw_list.h"

namespace art {

/// One painted picture: empty, or at least 2 x 2 pixels. It is cropped to what is not transparent and, as far as the
/// bounds allow, one clear pixel all round, which keeps its edges smooth when it is turned.
struct Image {
  int width = 0;
  int height = 0;
  int left = 0;  ///< The first pixel's place, in pixels from the sprite's origin.
  int top = 0;
  double density = 2;
  bool opaque = false;
  std::vector<std::uint32_t> pixels;  ///< Premultiplied ARGB, row after row.
};

/// Paints with the round joins and caps that all artwork expects.
void paintPicture(cairo_t* cr, const Artwork& artwork, int picture);

Image render(const Artwork& artwork, int picture);

/// The text's look, with its origin at the draw's position. Position and alpha are left to the caller.
Artwork textArtwork(const engine::TextDraw& text);

}  // namespace art
