#pragma once

#include "art/figures/animation.h"
#include "engine/draw_list.h"

namespace art::figures {

/// Paints the shot moved by as much as keeps it inside the room that the view leaves it, if it can, a beam caster's
/// hands staying where the beam starts.
void paintKeptInside(cairo_t* cr, const kinds::FighterSprite& sprite, int picture, Shot shot, bool facesRight,
                     engine::Clearance clearance);

}  // namespace art::figures
