#pragma once

#include "art/figures/animation.h"

namespace art::figures {

/// Where a fighter's pictures are painted, about the sprite's origin. The floor lies at `floorLevel`, above the bottom:
/// legs that hang in the air and swooshes may reach lower.
inline constexpr Box spriteBounds{-134, -114, 134, 92};

/// Paints one picture of a sprite, the figure with its swoosh and the light in its hands, facing the way that the
/// sprite is drawn.
void paintShot(cairo_t* cr, const Shot& shot, bool facesRight);

}  // namespace art::figures
