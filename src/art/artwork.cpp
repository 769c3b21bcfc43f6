#include "art/artwork.h"

#include "art/effects/effects.h"
#include "art/fighters/fighters.h"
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
  if (draw.clear.any() && artwork.paintClear) {
    artwork.paint = [paint = std::move(artwork.paintClear), airborne = draw.airborne, clear = draw.clear](
                        cairo_t* cr, int picture) { paint(cr, picture, airborne, clear); };
  } else if (draw.airborne && artwork.paintAirborne) {
    artwork.paint = std::move(artwork.paintAirborne);
  }
  artwork.paintAirborne = nullptr;
  artwork.paintClear = nullptr;
  return artwork;
}

}  // namespace art
