#pragma once

#include "art/stages/scenery/scene.h"

// The ground that is fought on, seen from a little above.

namespace art::stages {

inline constexpr double floorBack = 735;
inline constexpr double floorFront = 814;
inline constexpr Box floorTop{scene.left, floorBack, scene.right, floorFront};
/// The upright face below the floor's front edge, which only cinematic views show.
inline constexpr Box floorFace{scene.left, floorFront, scene.right, scene.bottom};

/// Where the line that runs straight back through `x` on the feet line comes to the height `y`.
constexpr Vec2 onFloor(double x, double y) {
  constexpr double vanishing = 590;
  return {middle + (x - middle) * (y - vanishing) / (feetLine - vanishing), y};
}

/// Courses of flagstones of this width, whose corners stray by up to `wear`.
void paving(cairo_t* cr, double width, double wear, const Tones& tones, Colour joints);
/// Adds a circle that lies on the middle of the floor to the path.
void floorRing(cairo_t* cr, double radius);
/// A star of this many points, inlaid in the middle of the floor.
void floorStar(cairo_t* cr, double radius, int points, Colour colour);
/// Adds cracks to the path.
void floorCracks(cairo_t* cr, int count);
/// Light that gleams on the floor under its source, and shade that deepens toward the eye.
void lightFloor(cairo_t* cr, double sourceX, Colour light, Colour shade);
/// The stone lip and wall below the floor.
void footing(cairo_t* cr, const Tones& tones);
/// The shadow of a side wall of this width, in the wall's own coordinates.
void wallShadow(cairo_t* cr, double width, Colour shade);

}  // namespace art::stages
