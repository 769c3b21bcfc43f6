#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "art/artwork.h"

namespace support {

/// The artwork that the game would find for the sprite; a sprite with none stops the test, naming it.
inline art::Artwork artworkOf(const engine::Sprite& sprite) {
  std::optional<art::Artwork> artwork = art::findArtwork(sprite);
  if (!artwork) throw std::runtime_error("no artwork for " + std::string(sprite.name));
  return *std::move(artwork);
}

}  // namespace support
