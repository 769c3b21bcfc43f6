#pragma once

#include <cstdint>
#include <span>

#include "art/image.h"
#include "engine/geometry.h"

// The compositor's inner loops.

namespace render {

/// Premultiplied ARGB.
using Pixel = std::uint32_t;

inline constexpr int fullOpacity = 256;

/// Lays `source`, which is as long as `row`, over it.
void blendRow(std::span<Pixel> row, std::span<const Pixel> source, int opacity);

/// Fills `row` with bilinear samples of an image of at least 2 x 2 pixels, taken along a line from `start` on.
void sampleRow(std::span<Pixel> row, const art::Image& image, engine::Vec2 start, engine::Vec2 step);

}  // namespace render
