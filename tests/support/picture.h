/*
 * Holds a screen's pixels and measures how much of two screens differs, judging each pixel by its
 * worst colour channel.
 */
#pragma once

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "render/compositor.h"

namespace support {

/// A whole screen's pixels.
struct Picture {
  explicit Picture(render::Size pictureSize = {1280, 720})
      : size(pictureSize), pixels(static_cast<std::size_t>(size.width) * size.height) {}

  render::Frame frame() { return {pixels.data(), size, size.width}; }

  // Must stay declared before pixels, which the constructor sizes from it.
  render::Size size;
  std::vector<render::Pixel> pixels;
};

/// Whether a colour channel differs by more than `tolerance`.
inline bool differ(render::Pixel a, render::Pixel b, int tolerance) {
  // Only the low three bytes count; the top one is ignored.
  const auto gap = [=](int shift) {
    return std::abs(static_cast<int>(a >> shift & 0xff) - static_cast<int>(b >> shift & 0xff));
  };
  return std::max({gap(0), gap(8), gap(16)}) > tolerance;
}

// From 0 to 1; b needs at least as many pixels as a.
inline double shareDiffering(const Picture& a, const Picture& b, int tolerance) {
  int differing = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) {
    if (differ(a.pixels[i], b.pixels[i], tolerance)) ++differing;
  }
  return differing / static_cast<double>(a.pixels.size());
}

}  // namespace support
