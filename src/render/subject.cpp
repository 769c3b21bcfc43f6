/*
 * Boils a draw command down to the subject by which pictures are shared, and paints the picture
 * for it. Place, scale, angle and alpha stay out of the subject, since they are applied when the
 * picture is placed.
 */
#include "render/subject.h"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace render {
namespace {

/// Detail stops here, or a stage would take seconds to paint and a hundred megabytes to keep.
constexpr double mostPixels = 3840 * 2160;

std::uint32_t opaquePixel(engine::Colour colour) {
  return 0xff000000U | static_cast<std::uint32_t>(colour.red << 16 | colour.green << 8 | colour.blue);
}

// At density 1, artwork of 1280 by 720 units may reach sqrt(8294400 / 921600) = 3, so a detail of
// 4 is cut to 3. The outer max keeps artwork already denser than that limit at its own density.
art::Image paintInDetail(art::Artwork artwork, int picture, double detail) {
  const double densest = std::sqrt(mostPixels / (artwork.bounds.width() * artwork.bounds.height()));
  artwork.density = std::max(artwork.density, std::min(artwork.density * detail, densest));
  return art::render(artwork, picture);
}

}  // namespace

Subject subjectOf(const engine::SpriteDraw& draw) {
  return {.sprite = draw.sprite, .picture = draw.picture, .airborne = draw.airborne, .clearance = draw.clearance};
}

Subject subjectOf(const engine::BoxDraw& draw) {
  return {.colour = opaquePixel(draw.colour)};
}

Subject subjectOf(const engine::TextDraw& draw) {
  return {.colour = opaquePixel(draw.colour), .text = draw.text, .textSize = draw.size, .align = draw.align};
}

art::Image Painter::paint(const engine::SpriteDraw& draw, double detail) {
  if (std::optional<art::Artwork> artwork = findArtwork_(*draw.sprite)) {
    return paintInDetail(art::asDrawn(*std::move(artwork), draw), draw.picture, detail);
  }
  if (reported_.insert(draw.sprite).second) std::cerr << "no artwork for the sprite " << draw.sprite->name << '\n';
  return {};
}

// Two pixels at density 2 span one unit: the unit square that a box's transform stretches.
// Bilinear sampling needs at least two each way.
art::Image Painter::paint(const engine::BoxDraw& draw, double /*detail*/) {
  return {.width = 2, .height = 2, .density = 2, .opaque = true, .pixels = std::vector(4, opaquePixel(draw.colour))};
}

art::Image Painter::paint(const engine::TextDraw& draw, double detail) {
  return paintInDetail(art::textArtwork(draw), 0, detail);
}

}  // namespace render
