/*
 * Paints walls, columns, domes, railings and floors as layers of flat tones, with light from the
 * upper left. The small shapes tower, slab and dome serve the larger ones, which paint from back
 * to front, so the order of calls decides what hides what. The functions arch, sag and onFloor
 * paint nothing: the first two leave a path for the caller to fill or stroke, and the last maps
 * floor positions into perspective.
 */
#include <cmath>

#include "art/stages/scenery.h"

namespace art::stages {
namespace {

constexpr double vanishingY = 590;
constexpr double wallFoot = 782;

Colour weathered(const Tones& stone, double amount) {
  return amount < 0 ? mix(stone.body, stone.shade, -amount) : mix(stone.body, stone.light, amount);
}

void column(cairo_t* cr, double x, double width, const Tones& stone, const Tones& trim, double foot) {
  tower(cr, {x, foot}, {width, foot - 340}, width * 0.9, stone);
  for (const double flute : {-0.3, -0.1, 0.1, 0.3})
    polyline(cr, {{x + flute * width, foot}, {x + flute * width * 0.9, 340}});
  stroke(cr, stone.shade.withAlpha(0.5), 1.5);
  const auto band = [&](double top, double bottom, double overhang, const Tones& tones) {
    slab(cr, {x - width / 2 - overhang, top, x + width / 2 + overhang, bottom}, tones, 3);
  };
  // The overhang counts on both sides, so a column 54 wide gets a capital of 68. The rings come
  // after the flutes and hide their ends.
  band(foot - 40, foot - 32, 1, trim);
  band(foot - 32, foot - 20, 3, stone);
  band(foot - 20, foot, 6, stone);
  band(362, 369, 0, trim);
  band(348, 362, 3, stone);
  band(336, 348, 7, stone);
}

}  // namespace

void tower(cairo_t* cr, Vec2 foot, Vec2 size, double topWidth, const Tones& tones) {
  // The fractions scale with the foot width below and the top width above, so light and shade
  // narrow with the tower.
  const auto stripe = [&](double from, double to, Colour colour) {
    const double top = foot.y - size.y;
    polygon(cr, {{foot.x + from * size.x, foot.y},
                 {foot.x + from * topWidth, top},
                 {foot.x + to * topWidth, top},
                 {foot.x + to * size.x, foot.y}});
    fill(cr, colour);
  };
  stripe(-0.5, 0.5, tones.body);
  stripe(-0.42, -0.16, tones.light);
  stripe(0.2, 0.5, tones.shade);
}

void slab(cairo_t* cr, const Box& box, const Tones& tones, double cornerRadius) {
  // Thin slabs keep most of their body: a height of 7 gives an edge of 1.75, and 12 or more gives
  // 3.
  const double edge = std::min(box.height() * 0.25, 3.0);
  rectangle(cr, box, cornerRadius);
  fill(cr, tones.shade);
  rectangle(cr, {box.left, box.top, box.right - edge / 2, box.bottom - edge}, cornerRadius);
  fill(cr, tones.body);
  rectangle(cr, {box.left, box.top, box.right - edge / 2, box.top + edge}, cornerRadius);
  fill(cr, tones.light);
}

void dome(cairo_t* cr, Vec2 foot, Vec2 radius, const Tones& tones) {
  const Placed placed(cr, foot, radius);
  const auto segment = [&](double from, double to, Colour colour) {
    // With this factor a cubic curve comes close to a quarter circle. The sides of the stripes
    // meet at the crown, (0, -1).
    constexpr double bulge = 0.552;
    cairo_move_to(cr, from, 0);
    cairo_curve_to(cr, from, -bulge, from * bulge, -1, 0, -1);
    cairo_curve_to(cr, to * bulge, -1, to, -bulge, to, 0);
    fill(cr, colour);
  };
  segment(-1, 1, tones.body);
  segment(-0.85, -0.35, tones.light);
  segment(0.45, 1, tones.shade);
}

void arch(cairo_t* cr, Vec2 foot, Vec2 size) {
  const double half = size.x / 2;
  cairo_move_to(cr, foot.x - half, foot.y);
  // A size of 20 by 50 puts the centre 40 above the foot. A height below half the width would turn
  // the sides downwards.
  cairo_arc(cr, foot.x, foot.y - size.y + half, half, pi, 2 * pi);
  cairo_line_to(cr, foot.x + half, foot.y);
  cairo_close_path(cr);
}

void masonry(cairo_t* cr, const Box& box, Vec2 block, const Tones& stone, int seed) {
  Scatter scatter(seed);
  rectangle(cr, box);
  fill(cr, stone.shade);
  int row = 0;
  for (double y = box.top; y < box.bottom; y += block.y, ++row) {
    // Odd rows start half a block further left, and the clipping below cuts them to the box. The
    // gap of 1 shows the first fill as mortar. Block sizes must be above zero or the loops do not
    // end.
    for (double x = box.left - row % 2 * block.x / 2; x < box.right; x += block.x) {
      const double bottom = std::min(y + block.y - 1, box.bottom);
      rectangle(cr, {std::max(x, box.left), y, std::min(x + block.x - 1, box.right), bottom});
      fill(cr, weathered(stone, scatter(-0.45, 0.35)));
    }
  }
}

void balustrade(cairo_t* cr, const Tones& stone) {
  constexpr double top = floorBack - 36;
  constexpr double bay = 140;
  for (double x = scene.left + 3; x < scene.right; x += bay / 10) {
    ellipse(cr, {x, floorBack - 13}, 4, 7.5);
    rectangle(cr, {x - 1.7, top, x + 1.7, floorBack});
    fill(cr, stone.shade);
    ellipse(cr, {x - 1, floorBack - 13.5}, 2.4, 6);
    fill(cr, stone.body);
  }
  slab(cr, {scene.left, top, scene.right, top + 7}, stone);
  slab(cr, {scene.left, floorBack - 5, scene.right, floorBack + 1}, stone);
  // The half bay puts the nearest posts 70 to either side of the middle, so none stands in the
  // centre.
  for (double x = middle - 4.5 * bay; x < scene.right; x += bay) {
    tower(cr, {x, floorBack + 1}, {17, 42}, 17, stone);
    slab(cr, {x - 11, top - 8, x + 11, top - 2}, stone);
    dome(cr, {x, top - 8}, {7, 9}, stone);
  }
}

void sag(cairo_t* cr, Vec2 from, Vec2 to, double depth) {
  // The middle of a cubic curve takes three quarters of its control points' shift: a depth of 9
  // shifts them by 12, and the curve hangs 9 below the straight line.
  const Vec2 first = mix(from, to, 1.0 / 3) + Vec2{0, depth * 4 / 3};
  const Vec2 second = mix(from, to, 2.0 / 3) + Vec2{0, depth * 4 / 3};
  cairo_move_to(cr, from.x, from.y);
  cairo_curve_to(cr, first.x, first.y, second.x, second.y, to.x, to.y);
}

Vec2 onFloor(double across, double y) {
  // The factor is 1 at the back edge of the floor, so across is measured there. Points of equal
  // across lie on a line through the vanishing point.
  return {middle + across * (y - vanishingY) / (floorBack - vanishingY), y};
}

void paving(cairo_t* cr, double tileWidth, int rows, const Tones& stone, Colour joint, int seed) {
  Scatter scatter(seed);
  rectangle(cr, {scene.left, floorBack, scene.right, floorFront});
  fill(cr, joint);
  // The power makes rows deeper towards the viewer: four rows would have their edges at 0, 0.165,
  // 0.406, 0.688 and 1 of the depth.
  const auto edgeOf = [rows](int row) { return mix(floorBack, floorFront, std::pow(1.0 * row / rows, 1.3)); };
  for (int row = 0; row < rows; ++row) {
    const double back = edgeOf(row);
    const double front = edgeOf(row + 1) - 0.8;
    for (double left = scene.left - middle - row % 2 * tileWidth / 2; left < scene.right - middle; left += tileWidth) {
      const double right = left + tileWidth - 1.2;
      polygon(cr, {onFloor(left, back), onFloor(right, back), onFloor(right, front), onFloor(left, front)});
      fill(cr, weathered(stone, scatter(-0.25, 0.55)));
    }
  }
  const Tones front = hazed(stone, mix(stone.shade, ink, 0.45), 0.65);
  masonry(cr, {scene.left, floorFront + 10, scene.right, scene.bottom}, {62, 21}, front, seed);
  slab(cr, {scene.left, floorFront, scene.right, floorFront + 12}, stone, 0);
}

void floorShadow(cairo_t* cr, Colour colour) {
  setLinear(cr, {0, floorBack}, {0, floorBack + 26}, {{0, colour}, {1, colour.withAlpha(0)}});
  rectangle(cr, {scene.left, floorBack, scene.right, floorBack + 26});
  cairo_fill(cr);
}

void bothWalls(cairo_t* cr, const std::function<void(int seed)>& paintWall) {
  for (const int side : {1, -1}) {
    // The right wall is the left one mirrored, so a painter needs one set of coordinates: x is 0
    // at the edge of the free space and negative outwards.
    const Placed placed(cr, {side > 0 ? core::freeSpace.left : core::freeSpace.right, 0}, Vec2{1.0 * side, 1});
    ellipse(cr, {-150, wallFoot - 2}, 172, 9);
    fill(cr, ink.withAlpha(0.16));
    paintWall(side + 2);
  }
}

void cliffWall(cairo_t* cr, const Tones& rock, int seed) {
  Scatter scatter(seed);
  rectangle(cr, {-320, 330, -22, wallFoot - 14});
  fill(cr, mix(rock.shade, ink, 0.2));
  // From the top down and from the outside in, so that each stone overlaps those behind it.
  for (double y = 385; y < wallFoot + 50; y += 57) {
    for (int place = 3; place >= 0; --place) {
      const Vec2 size{scatter(95, 130), scatter(95, 125)};
      const Vec2 foot{-size.x / 2 - place * 78, std::min(y + scatter(-10, 14), wallFoot + place)};
      // A boulder has its lit side on the left, so it is flipped to turn that side inwards.
      const Placed lightFromTheArena(cr, foot, Vec2{-1, 1});
      boulder(cr, {}, size, hazed(rock, rock.shade, place * 0.17 + scatter(0, 0.2)),
              seed + static_cast<int>(y) + place);
    }
  }
}

void columnWall(cairo_t* cr, const Tones& stone, const Tones& trim, const Tones& banner) {
  for (const double x : {-94.0, -218.0}) {
    polygon(cr, {{x - 22, 336}, {x + 22, 336}, {x + 22, 560}, {x, 586}, {x - 22, 560}});
    fillOutlined(cr, banner.body, 2, trim.body);
    polygon(cr, {{x + 10, 336}, {x + 22, 336}, {x + 22, 560}, {x + 10, 574}});
    fill(cr, banner.shade);
    circle(cr, {x, 520}, 12);
    polygon(cr, {{x, 498}, {x + 7, 520}, {x, 542}, {x - 7, 520}});
    stroke(cr, trim.light, 1.8);
  }
  for (const double x : {-32.0, -156.0, -280.0}) column(cr, x, 54, stone, trim, wallFoot);
  // The beam follows the columns and banners because its trim, from 328 to 337, hides their tops
  // at 336.
  masonry(cr, {-320, 300, 4, 330}, {54, 15}, stone, 5);
  slab(cr, {-320, 328, 8, 337}, trim);
  slab(cr, {-320, 288, 14, 301}, stone);
}

}  // namespace art::stages
