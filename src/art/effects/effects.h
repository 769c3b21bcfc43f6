#pragma once

#include "art/artwork.h"

namespace art::effects {

/// Blasts, sparks, auras, beams and the other specials, and the banners and trim of the fight's display.
std::optional<Artwork> findArtwork(const engine::Sprite& sprite);

}  // namespace art::effects
