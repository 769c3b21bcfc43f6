#pragma once

#include "art/artwork.h"
#include "core/roster.h"
#include "kinds/sprites.h"

namespace art::figures {

/// A square tile, 44 units wide about its centre.
Artwork faceArtwork(core::Character character);
/// A half-length figure that faces left, within 190 units square about its centre.
Artwork portraitArtwork(core::Character character);
/// Paints the key picture of a role, facing right about a sprite's origin. It stays sharp at any scale.
void paintPosed(cairo_t* cr, core::Look look, kinds::Role role);

}  // namespace art::figures
