/*
 * Asks the four catalogues for a sprite in a fixed order, the first match winning, and then
 * settles which painter a given draw uses.
 */
#include "art/artwork.h"

#include "art/effects/effects.h"
#include "art/figures/figures.h"
#include "art/interface/interface.h"
#include "art/stages/stages.h"

namespace art {

std::optional<Artwork> findArtwork(const engine::Sprite& sprite) {
  for (const auto find : {figures::findArtwork, stages::findArtwork, effects::findArtwork, interface::findArtwork}) {
    if (std::optional<Artwork> artwork = find(sprite)) return artwork;
  }
  return std::nullopt;
}

Artwork asDrawn(Artwork artwork, const engine::SpriteDraw& draw) {
  // Limited clearance wins over airborne, because paintKept is handed the airborne flag as well.
  if (draw.clearance.limited() && artwork.paintKept) {
    artwork.paint = [paint = std::move(artwork.paintKept), airborne = draw.airborne, clearance = draw.clearance](
                        cairo_t* cr, int picture) { paint(cr, picture, airborne, clearance); };
  } else if (draw.airborne && artwork.paintAirborne) {
    artwork.paint = std::move(artwork.paintAirborne);
  }
  // Leaves paint as the sole painter, whichever branch ran.
  artwork.paintAirborne = nullptr;
  artwork.paintKept = nullptr;
  return artwork;
}

}  // namespace art
