#pragma once

#include "art/stages/scenery/scene.h"

// The sky and what drifts in it.

namespace art::stages {

/// Fills the whole scene. The stops run from its top to the horizon.
void sky(cairo_t* cr, double horizon, std::initializer_list<Stop> stops);
/// A band across the scene, from clear air at `clear` to this colour at `thick`, where it ends.
void mist(cairo_t* cr, double clear, double thick, Colour colour);

/// Rings of light, each as faint as `colour`, that add up toward the centre.
void halo(cairo_t* cr, Vec2 centre, double radius, Colour colour);
void sun(cairo_t* cr, Vec2 centre, double radius, Colour colour);
/// Rays that fan out between two directions, in degrees counterclockwise from the right.
void lightShafts(cairo_t* cr, Vec2 source, double fromDegrees, double toDegrees, Colour colour);

/// A heaped cloud on a flat base.
void cumulus(cairo_t* cr, const Box& box, const Tones& tones, int seed);
/// Billows of about this height across the scene, standing on `y` and solid for a way below it.
void cloudBank(cairo_t* cr, double y, double height, const Tones& tones, int seed);
/// Long thin clouds.
void wisps(cairo_t* cr, const Box& area, int count, Colour colour, int seed);

/// Stars, sparks, snow or pollen.
void specks(cairo_t* cr, const Box& area, int count, double radius, Colour colour);
void birds(cairo_t* cr, const Box& area, int count, Colour colour);

}  // namespace art::stages
