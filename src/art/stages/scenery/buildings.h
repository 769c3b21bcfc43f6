#pragma once

#include "art/stages/scenery/scene.h"

// What hands have made.

namespace art::stages {

/// A round thing as from a lathe, standing on `foot`. The profile gives radius and height, from the bottom up.
void turned(cairo_t* cr, Vec2 foot, std::initializer_list<Vec2> profile, const Tones& tones);
void dome(cairo_t* cr, Vec2 foot, double radius, const Tones& tones);
/// A squared stone or timber with a lit top and side.
void block(cairo_t* cr, const Box& box, const Tones& tones);
void masonry(cairo_t* cr, const Box& box, Vec2 stone, const Tones& tones);
/// Adds a round-headed door or window to the path.
void archway(cairo_t* cr, Vec2 sill, double halfWidth, double height);
/// A railing on turned posts, along the back of the floor.
void balustrade(cairo_t* cr, double height, double spacing, const Tones& tones);

/// A slack line between two points.
struct Swag {
  Vec2 from;
  Vec2 to;
  double sag = 0;

  constexpr Vec2 at(double share) const { return mix(from, to, share) + Vec2{0, 4 * sag * share * (1 - share)}; }
};
void rope(cairo_t* cr, const Swag& swag, Colour colour, double width);
void chain(cairo_t* cr, const Swag& swag, const Tones& tones);
void bunting(cairo_t* cr, const Swag& swag, Colour cord, std::initializer_list<Colour> flags);

/// A swallow-tailed cloth with the tournament's sun on it.
void banner(cairo_t* cr, const Box& box, const Tones& cloth, Colour trim);
/// A lit lamp, about 24 units high, that hangs from a point.
void lantern(cairo_t* cr, Vec2 hook, const Tones& frame, Colour light);

}  // namespace art::stages
