/*
 * Paints the forge stage from back to front: a smoking volcano, a gorge of basalt columns above a
 * lava stream, the furnace, hanging crucibles, the floor and the rock at both walls. The columns
 * and sluice painters serve both the gorge and the walls, with haze telling far from near. The
 * lava tones colour the fires, the glows and the light on the floor. flame differs from the other
 * painters here in that it leaves a path for its caller to fill.
 */
#include <cmath>

#include "art/stages/painters.h"

namespace art::stages {
namespace {

// A furnace built into basalt columns, under a volcano's smoke.

constexpr Colour air = rgb(0xb85e48);
constexpr Colour shadow = rgb(0x24141f, 0.36);
constexpr Tones smoke{rgb(0x9c5048), rgb(0x63394a), rgb(0x553142)};
constexpr Tones basalt{rgb(0xb87860), rgb(0x5f4652), rgb(0x403344)};
constexpr Tones brick{rgb(0xb98068), rgb(0x805858), rgb(0x563e4c)};
constexpr Tones iron{rgb(0xb4806a), rgb(0x54434f), rgb(0x362c3e)};
constexpr Tones lava{rgb(0xffdf8e), rgb(0xf7a04e), rgb(0xe06e3e)};

void volcano(cairo_t* cr) {
  constexpr Vec2 crater{1150, 508};
  // Runs from the farthest puff to the nearest, so the smoke overlaps towards the crater: puff 7
  // is at (-245, -231) from it with radius 124, puff 0 at (0, -14) with radius 26.
  for (int i = 7; i >= 0; --i) {
    const Vec2 at = crater + Vec2{-i * i * 5.0, -14.0 - i * 31};
    const double radius = 26 + i * 14;
    lobed(cr, at, {radius, radius * 0.6}, 1, radius * 0.4, i);
    fill(cr, mix(lava.shade, smoke.light, std::min(1.0, 0.3 + i * 0.2)));
    // A smoke copy shifted up and left leaves a rim that looks lit from below. The rim's lava tint
    // is gone by i = 4, where 0.3 + 0.8 is capped at 1.
    lobed(cr, at - Vec2{3, 8}, {radius, radius * 0.58}, 1, radius * 0.4, i + 9);
    fill(cr, mix(smoke.light, smoke.shade, i / 7.0));
  }
  glow(cr, crater, 70, lava.body.withAlpha(0.7));
  const Placed placed(cr, crater);
  crag(cr, {{-250, 190}, {-100, 96}, {-26, 0}, {0, 6}, {24, -2}, {110, 104}, {280, 190}}, 26, hazed(basalt, air, 0.55),
       3);
  for (const double x : {-70.0, -8.0, 62.0})
    polyline(cr, jagged({{x * 0.2, 7}, {x * 0.45, 60}, {x * 1.2, 140}}, 13, 4, static_cast<int>(x)));
  strokeGlowing(cr, lava.body.withAlpha(0.8), 1.6);
}

/// Columns that stand shoulder to shoulder, with their tops along a slope.
void columns(cairo_t* cr, Vec2 from, Vec2 to, double foot, double width, const Tones& tones) {
  // Seeded by the whole part of from.y, so two runs with the same start height get the same seed.
  // In basaltWall, a wall seed of 1 to 10 turns -330 into -329 here.
  Scatter scatter(static_cast<int>(from.y));
  for (const double x : steps(from.x, to.x - 1, width)) {
    // The share along the slope divides by to.x - from.x, which must not be zero. Halfway from 490
    // to 610 the top is 550 before scatter.
    const double top = mix(from.y, to.y, (x - from.x) / (to.x - from.x)) + scatter.within(width * 0.9);
    prism(cr, {x - 0.5, top, x + width, foot}, width * 0.14, hazed(tones, tones.shade, scatter.between(0, 0.4)));
    for (const double y : steps(top + width * scatter.between(1, 3), foot - 6, width * 3.2)) {
      polyline(cr,
               {{x, y}, {x + width * 0.3, y + width * 0.14}, {x + width * 0.76, y + width * 0.14}, {x + width - 1, y}});
    }
    stroke(cr, tones.shade, width * 0.05);
  }
}

/// Adds a tongue of fire to the path.
void flame(cairo_t* cr, Vec2 foot, double half, double height) {
  // Draws in units of half-width and height, with y flipped so that 1 is the tip. Leaving the
  // scope restores the transform, but Cairo keeps the path, so the caller's fill still finds the
  // flame in place.
  const Placed placed(cr, foot, Vec2{half, -height});
  blob(cr, {{-0.7, 0},
            {-0.7, 0},
            {-1, 0.28},
            {-0.2, 0.62},
            {-0.15, 1},
            {-0.15, 1},
            {0.6, 0.66},
            {1, 0.26},
            {0.7, 0},
            {0.7, 0}});
}

/// Lava that pours from an iron spout in the rock.
void sluice(cairo_t* cr, const Box& fall) {
  archway(cr, {fall.centre().x, fall.top + 2}, fall.width() * 0.6, fall.width() * 1.1);
  fillOutlined(cr, lava.shade, 3, iron.body);
  cascade(cr, fall, lava, 1);
}

void gorge(cairo_t* cr) {
  columns(cr, {290, 560}, {900, 650}, 712, 13, hazed(basalt, air, 0.62));
  columns(cr, {1000, 664}, {1530, 610}, 712, 13, hazed(basalt, air, 0.62));
  mist(cr, 620, 712, lava.shade.withAlpha(0.5));
  columns(cr, {560, 490}, {790, 610}, 716, 19, hazed(basalt, air, 0.35));
  sluice(cr, {684, 604, 702, 716});
  columns(cr, {1190, 650}, {1400, 540}, 716, 19, hazed(basalt, air, 0.35));
  // The stream starts at 708 and covers the feet of the columns, which stop at 712 and 716.
  rectangle(cr, {scene.left, 708, scene.right, floorBack});
  fillDown(cr, 708, lava.body, floorBack, lava.shade);
  wisps(cr, {300, 712, 1500, 730}, 16, brick.body.withAlpha(0.7), 5);
}

void hearth(cairo_t* cr) {
  archway(cr, {}, 58, 122);
  fill(cr, brick.shade);
  for (const double degrees : steps(-88, 90, 16)) {
    // The arch's round part is centred 64 above the foot: 122 - 58 outside, 107 - 43 inside. The
    // bricks turn about that point, and a fresh Placed for each undoes the last rotation.
    const Placed placed(cr, {0, -64});
    cairo_rotate(cr, degrees * pi / 180);
    block(cr, {-6.6, -60, 6.6, -44}, hazed(brick, brick.light, 0.35));
  }
  archway(cr, {}, 43, 107);
  fillDown(cr, -107, rgb(0xa8483c), -30, lava.body);
  Scatter scatter(4);
  // Stop is used as a pair of height and colour. Tongues get lower to the sides, from 90 in the
  // middle to 90 - 28 = 62 at the edge before scatter, and share one fill so that the 0.85 alpha
  // stays even.
  for (const auto& [height, colour] : {Stop{90, lava.body}, Stop{56, lava.light}}) {
    for (const double x : steps(-28, 29, 14)) flame(cr, {x, 0}, 13, (height - std::abs(x)) * scatter.between(0.7, 1));
    fill(cr, colour.withAlpha(0.85));
  }
}

void furnace(cairo_t* cr) {
  const Placed placed(cr, {middle - 20, 716});
  const Tones stone = hazed(brick, air, 0.2);
  const Tones metal = hazed(iron, air, 0.22);
  for (const double x : {-84.0, 84.0}) {
    turned(cr, {x, 0}, {{19, 0}, {14, 176}, {19, 182}, {19, 190}}, metal);
    for (const double up : {120.0, 150.0}) turned(cr, {x, -up}, {{17.5, 0}, {17.5, 4}}, stone);
    glow(cr, {x, -194}, 30, lava.body.withAlpha(0.6));
    flame(cr, {x, -190}, 13, 36);
    fill(cr, lava.body);
    flame(cr, {x, -190}, 7, 20);
    fill(cr, lava.light);
  }
  turned(cr, {0, -138}, {{70, 0}, {62, 22}, {34, 54}, {27, 84}, {24, 220}, {32, 228}, {32, 240}}, stone);
  // A hoop holds a half-width and a height, and has to follow the chimney's profile: at 192, which
  // is 54 above the chimney's foot, the chimney is 34 wide to a side and the hoop goes from 36 to
  // 34.
  for (const Vec2 hoop : {Vec2{64, 158}, Vec2{35, 192}, Vec2{28, 240}, Vec2{27, 310}}) {
    turned(cr, {0, -hoop.y}, {{hoop.x + 1, 0}, {hoop.x - 1, 6}}, metal);
  }
  for (const double x : {-20.0, 0.0, 20.0}) archway(cr, {x, -168}, 4, 16);
  fill(cr, lava.body);
  masonry(cr, {-76, -132, 76, 0}, {21, 11}, stone);
  block(cr, {-82, -141, 82, -131}, metal);
  for (const double x : {-124.0, 72.0}) {
    masonry(cr, {x, -66, x + 52, 0}, {21, 11}, stone);
    block(cr, {x - 3, -73, x + 55, -66}, metal);
  }
  hearth(cr);
}

void crucible(cairo_t* cr, Vec2 rim) {
  chain(cr, {{rim.x, scene.top}, rim - Vec2{0, 30}}, iron);
  glow(cr, rim, 44, lava.body.withAlpha(0.45));
  polyline(cr, {rim - Vec2{23, -8}, rim - Vec2{19, 14}, rim - Vec2{0, 31}, rim + Vec2{19, -14}, rim + Vec2{23, 8}});
  stroke(cr, iron.body, 2.2);
  turned(cr, rim + Vec2{0, 34}, {{9, 0}, {18, 7}, {22, 18}, {21, 29}, {25, 31}, {25, 34}}, iron);
  ellipse(cr, rim, 22, 3);
  fill(cr, lava.light);
}

void anvil(cairo_t* cr, const Spot& spot) {
  const AtSpot placed(cr, spot);
  const Tones metal = hazed(iron, air, spot.haze);
  turned(cr, {}, {{19, 0}, {17, 12}}, hazed(brick, air, spot.haze));
  turned(cr, {0, -12}, {{16, 0}, {7, 6}, {7, 11}, {15, 16}}, metal);
  polygon(cr, {{-22, -36}, {38, -35}, {26, -29}, {12, -26}, {-22, -28}});
  fill(cr, metal.body);
  line(cr, {-21, -36}, {36, -35});
  stroke(cr, metal.light, 1.6);
}

void forgeFloor(cairo_t* cr) {
  constexpr Tones slabs{rgb(0xae8674), rgb(0x826468), rgb(0x5e4a56)};
  paving(cr, 46, 4, slabs, slabs.shade);
  floorCracks(cr, 15);
  strokeGlowing(cr, lava.shade, 1);
  lightFloor(cr, middle - 20, lava.body.withAlpha(0.17), shadow);
  masonry(cr, {scene.left, 727, scene.right, floorBack + 1}, {30, 9}, hazed(brick, air, 0.1));
  anvil(cr, {{1100, 742}, -1, 0.12});
  footing(cr, basalt);
}

void basaltWall(cairo_t* cr, int seed) {
  wallShadow(cr, 320, shadow);
  columns(cr, {-320, -330.0 + seed * 0.1}, {0, -480}, 4, 32, basalt);
  sluice(cr, {-150, -310, -132, 0});
  // This nearer, darker row goes after the sluice and hides the lower part of its fall, from
  // roughly y = -100 for a small seed.
  columns(cr, {-320, -190}, {-40, -50.0 + seed * 0.1}, 12, 28, hazed(basalt, basalt.shade, 0.25));
  for (const double y : {-340.0, -170.0}) {
    block(cr, {-66, y, 2, y + 13}, iron);
    for (const double x : steps(-58, 0, 13)) circle(cr, {x, y + 6.5}, 1.8);
    fill(cr, iron.light);
  }
  chain(cr, {{-4, -334}, {250, -540}, 50}, iron);
  lantern(cr, {-32, -158}, iron, lava.light);
}

}  // namespace

void paintBasaltForge(cairo_t* cr) {
  sky(cr, 690, {{0, rgb(0x35233a)}, {0.45, rgb(0x6c3846)}, {0.8, air}, {1, rgb(0xe48a52)}});
  wisps(cr, {300, 300, 1500, 580}, 15, smoke.shade.withAlpha(0.4), 2);
  volcano(cr);
  gorge(cr);
  furnace(cr);
  mist(cr, 630, floorBack, air.withAlpha(0.42));
  crucible(cr, {770, 520});
  crucible(cr, {1216, 376});
  forgeFloor(cr);
  atBothWalls(cr, basaltWall);
  // Painted last, so the sparks drift in front of the walls as well.
  specks(cr, {500, 300, 1400, 730}, 130, 1.4, lava.light);
}

}  // namespace art::stages
