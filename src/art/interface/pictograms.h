#pragma once

#include "art/paint.h"

// Small outlined signs, each about 24 units across around the origin.

namespace art::interface::pictogram {

using Paint = void (*)(cairo_t*, Colour);

void fist(cairo_t* cr, Colour colour);
void shield(cairo_t* cr, Colour colour);
void bolt(cairo_t* cr, Colour colour);
void comet(cairo_t* cr, Colour colour);
void dash(cairo_t* cr, Colour colour);
void flame(cairo_t* cr, Colour colour);
void star(cairo_t* cr, Colour colour);
void pause(cairo_t* cr, Colour colour);
void note(cairo_t* cr, Colour colour);
void speech(cairo_t* cr, Colour colour);
void picture(cairo_t* cr, Colour colour);
void broadcast(cairo_t* cr, Colour colour);
void page(cairo_t* cr, Colour colour);

/// Points to the right at 0 quarter turns, down at 1.
void arrow(cairo_t* cr, Colour colour, int quarterTurns);

}  // namespace art::interface::pictogram
