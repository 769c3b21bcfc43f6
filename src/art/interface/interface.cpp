/*
 * Looks up a sprite's artwork by address, so a copy of a sprite is not found. The catalogue is
 * filled once, on the first call.
 */
#include "art/interface/interface.h"

#include "art/interface/catalogue.h"

namespace art::interface {

std::optional<Artwork> findArtwork(const engine::Sprite& sprite) {
  static const Catalogue catalogue = [] {
    Catalogue all;
    for (const auto add : {addBackdrops, addBindingsScreens, addMenuParts, addSelectRooms, addGlyphs, addTouchIcons}) {
      add(all);
    }
    return all;
  }();
  const auto found = catalogue.find(&sprite);
  return found == catalogue.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace art::interface
