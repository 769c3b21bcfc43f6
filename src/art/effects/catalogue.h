#pragma once

#include <span>

#include "art/paint.h"
#include "engine/sprite.h"

namespace art::effects {

/// Where in its animation a picture stands.
struct Moment {
  int picture;
  double time;  ///< 0 in the first picture; 1 would be the picture after the last.
};

struct Effect {
  const engine::Sprite* sprite;
  Box bounds;
  void (*paint)(cairo_t*, Moment);
  double density = 2;
};

std::span<const Effect> impacts();
std::span<const Effect> auras();
std::span<const Effect> beams();
std::span<const Effect> missiles();
std::span<const Effect> bursts();
std::span<const Effect> riders();
std::span<const Effect> display();

}  // namespace art::effects
