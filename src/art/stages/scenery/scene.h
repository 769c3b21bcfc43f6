#pragma once

#include <concepts>
#include <vector>

#include "art/paint.h"
#include "core/arena.h"

// What all scenery is built from. Light falls from the upper right: mirror a thing to light it from the left.

namespace art::stages {

/// All of the room that a view can show, shaken or cinematic.
inline constexpr Box scene{290, 235, 1530, 875};
inline constexpr double middle = core::freeSpace.centre().x;
inline constexpr double feetLine = core::freeSpace.bottom;

/// The tones as they look through this much air.
constexpr Tones hazed(const Tones& tones, Colour air, double share) {
  return {mix(tones.light, air, share), mix(tones.body, air, share), mix(tones.shade, air, share)};
}

/// From shade at -1 over body at 0 to light at 1.
constexpr Colour toneAt(const Tones& tones, double lit) {
  return lit < 0 ? mix(tones.body, tones.shade, -lit) : mix(tones.body, tones.light, lit);
}

/// A series of numbers that is the same in every run. Every draw moves the series on, so draw no more than once among
/// the arguments of one call or the operands of one operator: compilers work those out in orders of their own.
class Scatter {
 public:
  explicit Scatter(int seed) : seed_(seed) {}

  double between(double low, double high) { return mix(low, high, noise(drawn_++, seed_)); }
  double within(double reach) { return between(-reach, reach); }
  Vec2 inside(const Box& box) { return {between(box.left, box.right), between(box.top, box.bottom)}; }
  bool chance(double share) { return between(0, 1) < share; }
  int seed() { return static_cast<int>(between(0, 1e6)); }

 private:
  int seed_;
  int drawn_ = 0;
};

/// Where one of several like things stands. A negative scale mirrors it.
struct Spot {
  Vec2 at;
  double scale = 1;
  double haze = 0;
};

class AtSpot : Placed {
 public:
  AtSpot(cairo_t* cr, const Spot& spot) : Placed(cr, spot.at, Vec2{spot.scale, std::max(spot.scale, -spot.scale)}) {}
};

/// Paints a side wall twice, given a seed for each. The origin is the foot of its inner face; the arena lies toward +x.
void atBothWalls(cairo_t* cr, std::invocable<cairo_t*, int> auto paintWall) {
  int seed = 0;
  for (const Spot& wall : {Spot{{core::freeSpace.left, feetLine}, 1}, Spot{{core::freeSpace.right, feetLine}, -1}}) {
    const AtSpot placed(cr, wall);
    paintWall(cr, seed += 100);
  }
}

/// `from`, and every further `step` short of `to`.
std::vector<double> steps(double from, double to, double step);

/// The line through the points, broken about every `stride` by up to `roughness` either way.
std::vector<Vec2> jagged(std::span<const Vec2> points, double stride, double roughness, int seed);
inline std::vector<Vec2> jagged(std::initializer_list<Vec2> points, double stride, double roughness, int seed) {
  return jagged(std::span(points), stride, roughness, seed);
}

// Each of these adds to the path.

/// An arc of an ellipse, clockwise from its left end over this share of a turn, that bulges into lobes of about this
/// size.
void lobed(cairo_t* cr, Vec2 centre, Vec2 radii, double turn, double lobe, int seed);
/// A shape that is pointed at both ends: a leaf, a wisp, a ripple.
void lens(cairo_t* cr, Vec2 from, Vec2 to, double thickness);
void line(cairo_t* cr, Vec2 from, Vec2 to);

// Each of these uses up the path.

/// Fills with colours that change from one height to another.
void fillDown(cairo_t* cr, double top, Colour above, double bottom, Colour below);
/// A line that shines.
void strokeGlowing(cairo_t* cr, Colour colour, double width);

}  // namespace art::stages
