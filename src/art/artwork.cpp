#include "art/artwork.h"

#include <array>

namespace art {

std::optional<Artwork> findArtwork(const engine::Sprite& sprite) {
  using Finder = std::optional<Artwork> (*)(const engine::Sprite&);
  static const std::vector<Finder> finders{
      // Fighters.

      // Stages.

      // Effects.

      // Interface.
  };
  for (const Finder find : finders) {
    if (std::optional<Artwork> artwork = find(sprite)) return artwork;
  }
  return std::nullopt;
}

}  // namespace art
