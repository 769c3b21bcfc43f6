#include "art/effects/effects.h"

#include <algorithm>

#include "art/effects/catalogue.h"

namespace art::effects {

std::optional<Artwork> findArtwork(const engine::Sprite& sprite) {
  for (const std::span<const Effect> group : {impacts(), auras(), beams(), missiles(), bursts(), riders(), display()}) {
    // By address: some riders have the name of their caster's own sprite.
    const auto found = std::ranges::find(group, &sprite, &Effect::sprite);
    if (found == group.end()) continue;
    const auto paint = [effect = *found](cairo_t* cr, int picture) {
      cairo_set_tolerance(cr, 0.25);  // Coarser curves paint faster, and nothing here stands still.
      effect.paint(cr, {picture, static_cast<double>(picture) / effect.sprite->pictures});
    };
    return Artwork{.bounds = found->bounds, .paint = paint, .density = found->density};
  }
  return std::nullopt;
}

}  // namespace art::effects
