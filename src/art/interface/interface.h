#pragma once

#include "art/artwork.h"

namespace art::interface {

/// The sprites of the menus and of the touch pad.
std::optional<Artwork> findArtwork(const engine::Sprite& sprite);

}  // namespace art::interface
