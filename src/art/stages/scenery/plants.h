#pragma once

#include "art/stages/scenery/scene.h"

namespace art::stages {

/// One mass of leaves: a bush, or a bough of a tree.
void foliage(cairo_t* cr, Vec2 centre, double radius, const Tones& tones, int seed);
/// Overlapping masses of leaves that fill an area, darker toward the back.
void canopy(cairo_t* cr, const Box& area, double radius, const Tones& tones, int seed);
/// A broad-crowned tree, 100 units high, standing on the origin.
void tree(cairo_t* cr, const Tones& leaves, Colour bark, int seed);
void conifer(cairo_t* cr, Vec2 foot, double height, const Tones& tones);
/// A creeper that hangs down from a point.
void vine(cairo_t* cr, Vec2 from, double length, const Tones& tones, int seed);
void grassTufts(cairo_t* cr, const Box& area, int count, double height, Colour colour);
/// Loose leaves, in the air or on the ground.
void leaves(cairo_t* cr, const Box& area, int count, const Tones& tones);

}  // namespace art::stages
