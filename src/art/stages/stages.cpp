#include "art/stages/stages.h"

#include <array>

#include "art/stages/painters.h"
#include "core/sprites.h"
#include "frontend/sprites.h"

namespace art::stages {
namespace {

using Painter = void (*)(cairo_t*);

/// In the order of `core::stageBackgrounds`.
constexpr std::array painters{
    paintCloudTerrace,  paintWindmillMeadow, paintLighthouseRock, paintBasaltForge, paintObservatory,
    paintGlacierBridge, paintAutumnShrine,   paintAirshipDeck,    paintStormSummit,
};
static_assert(painters.size() == core::stageBackgrounds.size() && painters.size() == frontend::stagePreviews.size());

Artwork backgroundArtwork(Painter paint) {
  return {.bounds = scene, .paint = [paint](cairo_t* cr, int /*picture*/) { paint(cr); }, .opaque = true};
}

/// The arena from wall to wall, in small.
Artwork previewArtwork(Painter paint) {
  const auto paintSmall = [paint](cairo_t* cr, int /*picture*/) {
    constexpr double scale = 1.0 / 6;
    constexpr Vec2 centre{middle, 590};
    const Placed placed(cr, centre * -scale, scale);
    paint(cr);
  };
  return {.bounds = {-64, -36, 64, 36}, .paint = paintSmall, .opaque = true};
}

}  // namespace

std::optional<Artwork> findArtwork(const engine::Sprite& sprite) {
  for (std::size_t stage = 0; stage < painters.size(); ++stage) {
    if (&sprite == &core::stageBackgrounds[stage]) return backgroundArtwork(painters[stage]);
    if (&sprite == &frontend::stagePreviews[stage]) return previewArtwork(painters[stage]);
  }
  return std::nullopt;
}

}  // namespace art::stages
