#pragma once

#include "art/paint.h"

// The world behind every menu, in the units of a 1280 x 720 room.

namespace art::interface {

enum class Hour { morning, dusk, night };

/// Fills the room with sky, distant islands and a sea of clouds. The light comes from `sun`.
void paintSky(cairo_t* cr, Hour hour, Vec2 sun = {640, 330});

/// The island of the tournament's ring, 600 units wide. The origin is the middle of its floor.
void paintArena(cairo_t* cr, Hour hour);

/// The clouds nearest to the eye, which may cover the foot of an island.
void paintNearClouds(cairo_t* cr, Hour hour);

}  // namespace art::interface
