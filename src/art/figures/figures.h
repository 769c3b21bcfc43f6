#pragma once

#include "art/artwork.h"

namespace art::figures {

/// The fighters' sprites, faces and portraits.
std::optional<Artwork> findArtwork(const engine::Sprite& sprite);

}  // namespace art::figures
