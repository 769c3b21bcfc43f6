/*
 * Finds the artwork for a stage's background or preview sprite. `findArtwork` matches the sprite
 * against both tables and wraps that stage's painter, so one painter serves both sizes. Any other
 * sprite gets an empty result.
 */
#include "art/stages/stages.h"

#include "art/stages/painters.h"
#include "core/sprites.h"
#include "frontend/sprites.h"

namespace art::stages {
namespace {

using Painter = void (*)(cairo_t*);

constexpr engine::ByKey<core::Stage, Painter> painters{{
    {core::Stage::cloudTerrace, paintCloudTerrace},
    {core::Stage::windmillMeadow, paintWindmillMeadow},
    {core::Stage::lighthouseRock, paintLighthouseRock},
    {core::Stage::basaltForge, paintBasaltForge},
    {core::Stage::observatory, paintObservatory},
    {core::Stage::glacierBridge, paintGlacierBridge},
    {core::Stage::autumnShrine, paintAutumnShrine},
    {core::Stage::airshipDeck, paintAirshipDeck},
    {core::Stage::stormSummit, paintStormSummit},
}};

Artwork backgroundArtwork(Painter paint) {
  // The painter is captured by value, so the artwork can be painted after this call has returned.
  return {.bounds = scene, .paint = [paint](cairo_t* cr, int /*picture*/) { paint(cr); }, .opaque = true};
}

/// The arena from wall to wall, in small.
Artwork previewArtwork(Painter paint) {
  const auto paintSmall = [paint](cairo_t* cr, int /*picture*/) {
    constexpr double scale = 1.0 / 6;
    constexpr Vec2 centre{middle, 590};
    // Moves the chosen centre to the origin. At a sixth of full size, the 128 by 72 picture shows
    // 768 by 432 scene units.
    const Placed placed(cr, centre * -scale, scale);
    paint(cr);
  };
  return {.bounds = {-64, -36, 64, 36}, .paint = paintSmall, .opaque = true};
}

}  // namespace

std::optional<Artwork> findArtwork(const engine::Sprite& sprite) {
  for (int index = 0; index < core::stageCount; ++index) {
    const auto stage = static_cast<core::Stage>(index);
    // Sprites are matched by address, so a copy of one would not be found.
    if (&sprite == &core::stageBackgrounds[stage]) return backgroundArtwork(painters[stage]);
    if (&sprite == &frontend::stagePreviews[stage]) return previewArtwork(painters[stage]);
  }
  return std::nullopt;
}

}  // namespace art::stages
