#pragma once

#include <functional>

#include "art/paint.h"
#include "core/arena.h"

// What the stages are built from, in room coordinates. Light falls from the upper left.

namespace art::stages {

/// All that the camera can ever show, with a cinematic in a corner and the screen shaking.
inline constexpr Box scene{290, 235, 1530, 875};
inline constexpr double middle = core::freeSpace.centre().x;
/// The floor is seen from a little above, with the fighters' feet between these two edges.
inline constexpr double floorBack = 732;
inline constexpr double floorFront = 802;

/// As seen through this much air.
constexpr Tones hazed(const Tones& tones, Colour air, double haze) {
  return {mix(tones.light, air, haze), mix(tones.body, air, haze), mix(tones.shade, air, haze)};
}

/// A repeatable series of numbers, for scattering things.
class Scatter {
 public:
  explicit Scatter(int seed) : seed_(seed) {}

  double operator()(double low, double high) { return mix(low, high, noise(next_++, seed_)); }
  Vec2 within(const Box& box) { return {(*this)(box.left, box.right), (*this)(box.top, box.bottom)}; }

 private:
  int seed_;
  int next_ = 0;
};

// Sky and air.

void sky(cairo_t* cr, std::initializer_list<Stop> zenithToFloor);
void sun(cairo_t* cr, Vec2 at, double radius, Colour colour);
/// Fans out from a point, between two angles in degrees.
void rays(cairo_t* cr, Vec2 from, double firstAngle, double lastAngle, int count, Colour colour);
/// Thickens from nothing at `top` to the colour at `bottom`.
void mist(cairo_t* cr, double top, double bottom, Colour colour);
void motes(cairo_t* cr, const Box& area, int count, double radius, Colour colour, int seed);
void wisps(cairo_t* cr, const Box& area, int count, Colour colour, int seed);
void cloud(cairo_t* cr, Vec2 foot, Vec2 size, const Tones& tones, int seed);
/// A row of billows across the scene, solid down to the floor.
void cloudBank(cairo_t* cr, double y, double size, const Tones& tones, int seed);
void birds(cairo_t* cr, const Box& area, int count, Colour colour, int seed);

// Land.

/// `snowLine` is the share of the height that is capped.
void peak(cairo_t* cr, Vec2 foot, Vec2 size, const Tones& rock, int seed, const Tones& snow = {}, double snowLine = 0);
void range(cairo_t* cr, double footY, Vec2 size, const Tones& rock, int seed, const Tones& snow = {},
           double snowLine = 0);

/// Rolling ground across the scene.
struct Hills {
  double y;
  double height;
  double length;
  double phase;

  Vec2 at(double x) const;
  void paint(cairo_t* cr, const Tones& tones) const;
};

/// Floats with its top's middle at `at`.
void island(cairo_t* cr, Vec2 at, double halfWidth, const Tones& rock, const Tones& turf, int seed);
void boulder(cairo_t* cr, Vec2 foot, Vec2 size, const Tones& rock, int seed);
void foliage(cairo_t* cr, Vec2 centre, Vec2 radius, const Tones& leaves, int seed);
void tree(cairo_t* cr, Vec2 foot, double height, const Tones& leaves, Colour bark, int seed);
void pine(cairo_t* cr, Vec2 foot, double height, const Tones& needles);
void tuft(cairo_t* cr, Vec2 foot, double height, Colour colour);

// Buildings.

/// An upright cylinder, which may taper to `topWidth`.
void tower(cairo_t* cr, Vec2 foot, Vec2 size, double topWidth, const Tones& tones);
/// A block with a lit upper edge and a shaded lower one.
void slab(cairo_t* cr, const Box& box, const Tones& tones, double cornerRadius = 1.5);
void dome(cairo_t* cr, Vec2 foot, Vec2 radius, const Tones& tones);
/// Adds a round-topped opening to the path.
void arch(cairo_t* cr, Vec2 foot, Vec2 size);
void masonry(cairo_t* cr, const Box& box, Vec2 block, const Tones& stone, int seed);
/// Along the back of the floor.
void balustrade(cairo_t* cr, const Tones& stone);
/// A rope or chain that hangs between two points. Adds to the path.
void sag(cairo_t* cr, Vec2 from, Vec2 to, double depth);

// The floor and the walls.

/// Where a line that is `across` from the middle at the floor's back edge has got to at height `y`.
Vec2 onFloor(double across, double y);
/// Lays the floor in perspective, and builds its front.
void paving(cairo_t* cr, double tileWidth, int rows, const Tones& stone, Colour joint, int seed);
void floorShadow(cairo_t* cr, Colour colour);

/// Paints one wall twice, the second time mirrored. Its inner face is x = 0, and it stands to the left of that.
void bothWalls(cairo_t* cr, const std::function<void(int seed)>& paintWall);
void cliffWall(cairo_t* cr, const Tones& rock, int seed);
void columnWall(cairo_t* cr, const Tones& stone, const Tones& trim, const Tones& banner);

}  // namespace art::stages
