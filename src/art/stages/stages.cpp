#include "art/stages/stages.h"

#include <array>

#include "art/stages/scenery.h"
#include "core/sprites.h"
#include "frontend/sprites.h"

namespace art::stages {
namespace {

using Painter = void (*)(cairo_t*);

constexpr std::array<Painter, core::stageBackgrounds.size()> painters{
    paintCloudTerrace,  paintWindmillMeadow, paintLighthouseRock, paintBasaltForge, paintObservatory,
    paintGlacierBridge, paintAutumnShrine,   paintAirshipDeck,    paintStormSummit};

Artwork background(Painter paint) {
  return {.bounds = scene, .paint = [paint](cairo_t* cr, int /*picture*/) { paint(cr); }, .opaque = true};
}

/// The view with which a round begins.
Artwork preview(Painter paint) {
  static constexpr Box bounds{-64, -36, 64, 36};
  const auto paintSmall = [paint](cairo_t* cr, int /*picture*/) {
    const Placed placed(cr, {}, bounds.width() / core::fightViewSize.x);
    cairo_translate(cr, -middle, core::fightViewSize.y / 2 - core::fightRoomSize.y);
    paint(cr);
  };
  return {.bounds = bounds, .paint = paintSmall, .opaque = true};
}

}  // namespace

std::optional<Artwork> findArtwork(const engine::Sprite& sprite) {
  for (std::size_t stage = 0; stage < painters.size(); ++stage) {
    if (&sprite == &core::stageBackgrounds[stage]) return background(painters[stage]);
    if (&sprite == &frontend::stagePreviews[stage]) return preview(painters[stage]);
  }
  return std::nullopt;
}

}  // namespace art::stages
