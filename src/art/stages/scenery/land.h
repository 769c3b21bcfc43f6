#pragma once

#include "art/stages/scenery/scene.h"

// Rock, ice and falling water.

namespace art::stages {

struct Peak {
  Vec2 summit;
  double halfWidth;
};

struct Range {
  double foot;  ///< Where the mountains have faded into the air.
  Tones rock;
  Colour air;
  int snowDepth = 0;  ///< In tenths of a mountain's height.
  Tones snow{};
};

/// From far to near.
void mountains(cairo_t* cr, const Range& range, std::initializer_list<Peak> peaks);

/// Adds the land under a smooth skyline, down to `foot`, to the path.
void hillPath(cairo_t* cr, std::initializer_list<Vec2> skyline, double foot);
/// Rolling land with a lit crest.
void hill(cairo_t* cr, std::initializer_list<Vec2> skyline, double foot, const Tones& tones);

/// Broken rock within a rough outline, in facets of about this width.
void crag(cairo_t* cr, std::initializer_list<Vec2> outline, double facet, const Tones& tones, int seed);
void boulder(cairo_t* cr, Vec2 foot, double size, const Tones& tones, int seed);
/// A six-sided column of basalt or ice, with a point that rises by `point` above the box.
void prism(cairo_t* cr, const Box& box, double point, const Tones& tones);
/// Turf or snow that lies on a ledge and hangs over it.
void cover(cairo_t* cr, Vec2 centre, double halfWidth, const Tones& tones, int seed);

/// A floating island, 200 units wide. The origin is the middle of its top.
void island(cairo_t* cr, const Tones& rock, const Tones& turf, int seed);
/// Water or lava, which fades to this opacity as it falls.
void cascade(cairo_t* cr, const Box& box, const Tones& tones, double opacityBelow);

}  // namespace art::stages
