#pragma once

#include <map>

#include "art/artwork.h"
#include "art/paint.h"

namespace art::interface {

using Catalogue = std::map<const engine::Sprite*, Artwork>;

void addBackdrops(Catalogue& catalogue);
void addBindingsScreens(Catalogue& catalogue);
void addMenuParts(Catalogue& catalogue);
void addSelectRooms(Catalogue& catalogue);
void addGlyphs(Catalogue& catalogue);
void addTouchIcons(Catalogue& catalogue);

/// The artwork of a sprite with one picture.
template <class Paint>
Artwork still(const engine::Box& bounds, double density, Paint paint) {
  return {bounds, [paint](cairo_t* cr, int /*picture*/) { paint(cr); }, density};
}

/// Fills a room of this size, pixel for pixel in a window of the usual size.
template <class Paint>
Artwork backdrop(engine::Vec2 room, Paint paint) {
  Artwork artwork = still({0, 0, room.x, room.y}, 1280 / room.x, paint);
  artwork.opaque = true;
  return artwork;
}

}  // namespace art::interface
