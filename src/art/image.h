#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "art/artwork.h"
#include "engine/draw_list.h"

namespace art {

/// One painted picture, cropped to what is not transparent.
struct Image {
  int width = 0;
  int height = 0;
  int left = 0;  ///< The first pixel's place, in pixels from the sprite's origin.
  int top = 0;
  double density = 2;
  bool opaque = false;
  std::vector<std::uint32_t> pixels;  ///< Premultiplied ARGB, row after row.
};

Image render(const Artwork& artwork, int picture);

/// The text's look, with its origin at the draw's position. Position and alpha are left to the caller.
Artwork textArtwork(const engine::TextDraw& text);

}  // namespace art
