#pragma once

#include "art/artwork.h"

namespace art::stages {

/// The stages' backgrounds and their previews.
std::optional<Artwork> findArtwork(const engine::Sprite& sprite);

}  // namespace art::stages
