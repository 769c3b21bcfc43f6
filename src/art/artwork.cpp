#include "art/artwork.h"

#include <array>

#include "art/effects/effects.h"
#include "art/fighters/fighters.h"
#include "art/interface/interface.h"
#include "art/stages/stages.h"

namespace art {

std::optional<Artwork> findArtwork(const engine::Sprite& sprite) {
  using Finder = std::optional<Artwork> (*)(const engine::Sprite&);
  static const std::vector<Finder> finders{
      figures::findArtwork,

      stages::findArtwork,

      effects::findArtwork,

      interface::findArtwork,
  };
  for (const Finder find : finders) {
    if (std::optional<Artwork> artwork = find(sprite)) return artwork;
  }
  return std::nullopt;
}

}  // namespace art
