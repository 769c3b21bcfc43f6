#pragma once

#include <optional>

#include "art/artwork.h"

namespace art::stages {

/// The stages' backgrounds and their previews.
std::optional<Artwork> findArtwork(const engine::Sprite& sprite);

void paintCloudTerrace(cairo_t* cr);
void paintWindmillMeadow(cairo_t* cr);
void paintLighthouseRock(cairo_t* cr);
void paintBasaltForge(cairo_t* cr);
void paintObservatory(cairo_t* cr);
void paintGlacierBridge(cairo_t* cr);
void paintAutumnShrine(cairo_t* cr);
void paintAirshipDeck(cairo_t* cr);
void paintStormSummit(cairo_t* cr);

}  // namespace art::stages
