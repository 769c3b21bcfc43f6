/*
 * Draws the ground in scene units from `floorBack` down to `floorFront`, with the lip and wall
 * beneath. Paving is laid out by its place on the feet line and pulled into perspective by
 * `onFloor`, while the ring and the star are true circles pressed flat. `floorRing` and
 * `floorCracks` leave their shapes on the path for the caller to fill or stroke; the other
 * functions paint at once.
 */
#include "art/stages/scenery/floor.h"

#include <array>

#include "art/stages/scenery/air.h"
#include "art/stages/scenery/buildings.h"

namespace art::stages {
namespace {

constexpr double foreshortening = 0.105;

// The slab's x values are measured on the feet line, but its y values are final heights. Both side
// midpoints are pushed out by `wear`, which rounds the stone.
void flagstone(cairo_t* cr, const Box& slab, double wear, const Tones& tones, Scatter& scatter) {
  const auto corner = [&](double x, double y) {
    return onFloor(x, y) + scatter.inside({-wear, -wear * 0.15, wear, wear * 0.15});
  };
  const std::array corners{
      corner(slab.left, slab.top),     corner(slab.right, slab.top),   corner(slab.right + wear, slab.centre().y),
      corner(slab.right, slab.bottom), corner(slab.left, slab.bottom), corner(slab.left - wear, slab.centre().y)};
  const double lit = scatter.within(0.35);
  polygon(cr, corners);
  fill(cr, toneAt(tones, lit));
  polygon(cr, {corners[0], corners[1], corners[1] + Vec2{0, 1}, corners[0] + Vec2{0, 1}});
  fill(cr, toneAt(tones, lit + 0.55));
}

}  // namespace

void paving(cairo_t* cr, double width, double wear, const Tones& tones, Colour joints) {
  // Rows deepen toward the eye: 7, 9, 11, 14, 17 and 21 units.
  constexpr std::array<double, 7> courses{floorBack, 742, 751, 762, 776, 793, floorFront};
  rectangle(cr, floorTop);
  fill(cr, joints);
  Scatter scatter(static_cast<int>(width));
  for (std::size_t row = 1; row < courses.size(); ++row) {
    const double stagger = row % 2 == 0 ? width / 2 : 0;
    // Starts and ends beyond the scene, since `onFloor` draws the far rows in toward the middle
    // and would bare their ends.
    for (const double x : steps(scene.left - 220 + stagger, scene.right + 160, width)) {
      flagstone(cr, {x + 1.4 + wear * 1.5, courses[row - 1] + 0.8, x + width, courses[row]}, wear, tones, scatter);
    }
  }
}

void floorRing(cairo_t* cr, double radius) {
  ellipse(cr, {middle, feetLine}, radius, radius * foreshortening);
}

void floorStar(cairo_t* cr, double radius, int points, Colour colour) {
  const Placed placed(cr, {middle, feetLine}, Vec2{1, foreshortening});
  // Corners alternate between the full radius and 0.45 of it. Eight points give 16 corners, 22.5
  // degrees apart.
  for (int i = 0; i < 2 * points; ++i) {
    const Vec2 corner = engine::rotated({i % 2 == 0 ? radius : radius * 0.45, 0}, 180.0 * i / points);
    cairo_line_to(cr, corner.x, corner.y);
  }
  fill(cr, colour);
}

void floorCracks(cairo_t* cr, int count) {
  Scatter scatter(count);
  for (int i = 0; i < count; ++i) {
    // A crack starts at 794 at the lowest and drops at most 9 twice, so its given points end by
    // 812, short of the front edge at 814.
    const Vec2 from = scatter.inside({scene.left, floorBack + 5, scene.right, floorFront - 20});
    const Vec2 fork = from + scatter.inside({-40, 3, 40, 9});
    const Vec2 to = fork + scatter.inside({-45, 2, 45, 9});
    polyline(cr, jagged({from, fork, to}, 9, 1.6, i));
    polyline(cr, jagged({fork, fork + scatter.inside({12, -3, 34, 3})}, 9, 1.4, i));
  }
}

void lightFloor(cairo_t* cr, double sourceX, Colour light, Colour shade) {
  for (const double half : {260.0, 170.0, 90.0}) {
    polygon(cr, {{sourceX - half * 0.6, floorBack},
                 {sourceX + half * 0.6, floorBack},
                 {sourceX + half * 1.3, floorFront},
                 {sourceX - half * 1.3, floorFront}});
    fillDown(cr, floorBack, light, floorFront - 20, light.withAlpha(0));
  }
  mist(cr, floorBack + 9, floorBack, shade);
  mist(cr, feetLine, floorFront, shade);
}

void footing(cairo_t* cr, const Tones& tones) {
  masonry(cr, floorFace, {54, 19}, hazed(tones, tones.shade, 0.5));
  for (const double x : steps(scene.left, scene.right, 92)) block(cr, {x, floorFront, x + 92, floorFront + 12}, tones);
  mist(cr, floorFront + 8, scene.bottom, mix(tones.shade, ink, 0.5).withAlpha(0.7));
}

void wallShadow(cairo_t* cr, double width, Colour shade) {
  // Zero is the feet line here and +x faces the arena, so the shadow reaches 8 units out and then
  // slants back under the wall.
  polygon(cr, {{-width, 0}, {8, 0}, {-50, floorFront - feetLine}, {-width * 1.2 - 90, floorFront - feetLine}});
  fill(cr, shade);
}

}  // namespace art::stages
