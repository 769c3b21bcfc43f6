#pragma once

#include "art/figures/costume.h"

namespace art::figures {

/// Paints a fighter facing right, about a sprite's origin. Cloth ripples once as `phase` goes from 0 to 1.
void paintFigure(cairo_t* cr, const Costume& costume, const Pose& pose, double phase = 0);

}  // namespace art::figures
