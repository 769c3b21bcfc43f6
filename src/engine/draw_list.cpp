/*
 * Measures the room around a sprite in whole steps of its own artwork.
 */
#include "engine/draw_list.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/numbers.h"

namespace engine {

Clearance clearanceIn(const Box& seen, const SpriteDraw& draw) {
  const auto steps = [](double room, double scale) {
    // With 20 pixels of room at scale 2, 20 / 2 / 8 = 1.25 gives 1 step. The tolerance keeps
    // 2.9999999 from falling to 2.
    const double whole = std::floor(room / std::abs(scale) / Clearance::step + tolerance);
    return static_cast<int>(std::clamp(whole, 0.0, static_cast<double>(Clearance::open)));
  };
  Clearance clearance{.left = steps(draw.position.x - seen.left, draw.scale.x),
                      .right = steps(seen.right - draw.position.x, draw.scale.x),
                      .top = steps(draw.position.y - seen.top, draw.scale.y),
                      .bottom = steps(seen.bottom - draw.position.y, draw.scale.y)};
  // Clearance is unmirrored: under a negative scale the artwork's left side faces screen right.
  if (draw.scale.x < 0) std::swap(clearance.left, clearance.right);
  return clearance;
}

}  // namespace engine
