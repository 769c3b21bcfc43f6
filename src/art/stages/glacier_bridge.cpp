/*
 * Paints the scene from the sky forward, with the far arch and its mist between the water and the
 * walkway. Ice bodies get their trimmings from shared helpers: drift lays a band of snow along a
 * skyline, and icicles hangs spikes along a curve. Order matters within the parts too, since roots
 * and feet are hidden by what is painted after them. A last sprinkling of specks goes in front of
 * the walls.
 */
#include <algorithm>
#include <cmath>

#include "art/stages/painters.h"

namespace art::stages {
namespace {

// A span of ice in the polar twilight, under the aurora.

constexpr Colour air = rgb(0xb4dce0);
constexpr Colour shadow = rgb(0x3c62a0, 0.24);
constexpr Tones snow{rgb(0xf4fcfc), rgb(0xd2e6f2), rgb(0x9fbede)};
constexpr Tones ice{rgb(0xd4f6f4), rgb(0x86c4dc), rgb(0x5890c0)};
constexpr Tones rock{rgb(0x94b8d4), rgb(0x6c90bc), rgb(0x5474a6)};
constexpr Tones fir{rgb(0xdcf0f4), rgb(0x6ea4b4), rgb(0x4a7c9c)};
constexpr Tones wood{rgb(0xb8b0b0), rgb(0x847c90), rgb(0x5c5c7c)};

/// A curtain of upright rays, whose hem waves across the sky.
void aurora(cairo_t* cr, double hem, double phase, Colour colour) {
  constexpr double ray = 3;
  for (const double x : steps(scene.left, scene.right, ray)) {
    // As y grows downwards, the last term raises the hem by 10 for every 100 to the right.
    const double y = hem + 34 * std::sin(x / 120 + phase) + 11 * std::sin(x / 43 + phase * 3) - (x - middle) * 0.1;
    const double height = 96 + 26 * std::sin(x / 31 + phase) + 26 * noise(static_cast<int>(x));
    const double strength = 0.42 + 0.18 * std::sin(x / 77 + phase * 2);
    setLinear(cr, {0, y - height}, {0, y},
              {{0, rgb(0xa080e0, 0)},
               {0.55, colour.withAlpha(strength * 0.4)},
               {0.92, colour.withAlpha(strength)},
               {1, colour.withAlpha(0)}});
    // The box is rounded outwards to hold the whole gradient, and the added strip stays invisible
    // because both ends are transparent. Its width equals the step, so rays neither overlap nor
    // leave gaps.
    rectangle(cr, {x, std::floor(y - height), x + ray, std::ceil(y)});
    cairo_fill(cr);
  }
}

void icicles(cairo_t* cr, const Swag& eave, int count, double length, const Tones& tones) {
  // The count is also the seed, so eaves with equal counts get the same pattern, as in the bays of
  // the rope rail.
  Scatter scatter(count);
  for (int i = 0; i < count; ++i) {
    // The flip makes a profile that builds upwards hang down. The half step centres the spikes in
    // their shares: 9 of them run from 0.056 to 0.944 of the eave.
    const Placed hanging(cr, eave.at((i + 0.5) / count), Vec2{1, -1});
    const double drop = length * scatter.between(0.25, 1);
    turned(cr, {}, {{1.5 + drop * 0.1, -2}, {0, drop}}, tones);
  }
}

void crystals(cairo_t* cr, const Spot& spot) {
  const AtSpot placed(cr, spot);
  for (const Vec2 shard : {Vec2{-0.75, 24}, Vec2{0.7, 28}, Vec2{-0.3, 42}, Vec2{0.15, 54}}) {
    // The rotation has to be undone after each shard, or the angles, in radians about the common
    // foot, would add up.
    const Saved saved(cr);
    cairo_rotate(cr, shard.x);
    prism(cr, {-6, -shard.y, 6, 0}, 12, hazed(ice, air, spot.haze));
  }
  cover(cr, {0, 1}, 22, snow, 1);
}

/// Still water far below, with the sky's last light on it.
void fjord(cairo_t* cr) {
  rectangle(cr, {scene.left, 684, scene.right, floorBack});
  fillDown(cr, 684, rgb(0xe2ecdc), floorBack, rgb(0x7cb8cc));
  wisps(cr, {760, 690, 1140, 722}, 5, rgb(0xa8f0d4, 0.5), 4);
  Scatter scatter(6);
  for (const double y : steps(688, 724, 2.4)) {
    const Vec2 foot{scatter.between(760, 1130), y};
    // Floes grow towards the viewer: at most about 2.9 at y 688, but 10.9 near 722.
    const double size = (y - 676) * scatter.between(0.1, 0.24);
    boulder(cr, foot, size, snow, scatter.seed());
  }
}

/// Snow that lies along a skyline.
void drift(cairo_t* cr, std::initializer_list<Vec2> skyline, double depth) {
  std::vector<Vec2> outline = jagged(skyline, 11, depth * 0.5, 1);
  for (Vec2& point : outline) point.y += depth;
  // The lower edge must run backwards before the skyline is added, or the outline would cross
  // itself.
  std::ranges::reverse(outline);
  outline.insert(outline.end(), skyline);
  blob(cr, outline);
  fill(cr, snow.body);
  curve(cr, skyline);
  stroke(cr, snow.light, depth * 0.55);
}

void waystation(cairo_t* cr, Vec2 foot) {
  constexpr Colour lamplight = rgb(0xffe4a4);
  const Placed placed(cr, foot);
  const Tones walls = hazed(wood, air, 0.15);
  block(cr, {8, -17, 38, 2}, walls);
  polygon(cr, {{6, -28}, {34, -28}, {43, -15}, {6, -15}});
  fill(cr, snow.light);
  turned(cr, {}, {{11, -2}, {9, 38}, {12, 41}}, walls);
  turned(cr, {0, -40}, {{16, 0}, {6, 11}, {0, 27}}, snow);
  glow(cr, {0, -29}, 24, lamplight.withAlpha(0.6));
  for (const Vec2 sill : {Vec2{0, -24}, Vec2{19, -3}, Vec2{30, -3}}) archway(cr, sill, 2.6, 9);
  fill(cr, lamplight);
}

/// A far twin of the bridge that is fought on.
void iceArch(cairo_t* cr) {
  const Placed placed(cr, {middle, 590});
  const Tones deep = hazed(ice, rock.shade, 0.22);
  // The icicles come first so that the arch covers their roots. The negative sag bends their line
  // up to y 6 in the middle, just above the underside of the arch at 10.
  icicles(cr, {{-124, 52}, {124, 52}, -46}, 30, 30, ice);
  crag(cr,
       {{-204, 40},
        {-110, 4},
        {0, -14},
        {110, 2},
        {204, 36},
        {190, 146},
        {150, 146},
        {132, 64},
        {74, 22},
        {0, 10},
        {-74, 22},
        {-130, 64},
        {-152, 146},
        {-190, 146}},
       16, deep, 4);
  drift(cr, {{-200, 37}, {-110, 2}, {0, -15}, {110, 0}, {200, 33}}, 7);
  for (const double side : {-1.0, 1.0}) {
    // Side -1 gives the left bank, raised by 8, and side 1 mirrors it to the right, lowered by 8.
    const AtSpot bank(cr, {{0, side * 8}, -side});
    crag(cr, {{-660, 160}, {-660, 0}, {-420, -6}, {-290, 8}, {-190, 26}, {-176, 90}, {-150, 160}}, 24,
         hazed(ice, ice.shade, 0.15), static_cast<int>(side) + 7);
    for (const double x : {-470.0, -440.0, -316.0, -296.0, -274.0, -206.0}) {
      // The formula follows the slope of the bank: x -206 gives about 23. On the flat part x -470
      // would give -25, so the limit holds that tree at -4. Multiplying by side gives the two
      // banks different noise.
      conifer(cr, {x, std::max(-4.0, 60 + x * 0.18)}, 34 + 20 * noise(static_cast<int>(x * side)), fir);
    }
    drift(cr, {{-660, -2}, {-420, -8}, {-290, 6}, {-190, 24}}, 10);
  }
  waystation(cr, {228, 20});
}

void ropeRail(cairo_t* cr) {
  const Tones timber = hazed(wood, air, 0.2);
  // The half step puts the middle of the scene between two posts, 52 from either. A post is
  // painted after the rope that starts there, and covers the end of the one before.
  for (const double x : steps(middle - 6.5 * 104, scene.right, 104)) {
    const Swag rail{{x, 710}, {x + 104, 710}, 9};
    icicles(cr, rail, 9, 9, snow);
    rope(cr, rail, timber.body, 1.5);
    turned(cr, {x, floorBack + 2}, {{3.8, 0}, {3.4, 32}}, timber);
    dome(cr, {x, 706}, 5.2, snow);
  }
}

void span(cairo_t* cr) {
  rectangle(cr, floorTop);
  fillDown(cr, floorBack, toneAt(ice, 0.6), floorFront, toneAt(ice, -0.3));
  Scatter scatter(2);
  for (const double x : steps(scene.left, scene.right, 58)) {
    const double width = scatter.between(5, 30);
    polygon(cr, {{x, floorBack}, {x + width, floorBack}, {x + width - 70, floorFront}, {x - 70, floorFront}});
  }
  // The slanted bands gather in one path and get a single fill.
  fill(cr, white.withAlpha(0.13));
  floorCracks(cr, 26);
  stroke(cr, snow.light.withAlpha(0.7), 0.8);
  wisps(cr, {300, 748, 1500, 790}, 9, snow.light.withAlpha(0.5), 2);
  ropeRail(cr);
  drift(cr, {{280, 733}, {480, 730}, {640, 734}, {800, 731}, {960, 735}, {1120, 730}, {1300, 734}, {1540, 731}}, 8);
  rectangle(cr, floorFace);
  fillDown(cr, floorFront, ice.shade, scene.bottom, rock.shade);
  icicles(cr, {{scene.left, floorFront}, {scene.right, floorFront}}, 110, 54, ice);
  drift(cr, {{280, 806}, {520, 800}, {700, 796}, {900, 806}, {1150, 797}, {1350, 804}, {1540, 800}}, 20);
}

void iceWall(cairo_t* cr, int seed) {
  wallShadow(cr, 300, shadow);
  crag(cr, {{-330, 4}, {-330, -250}, {-230, -290}, {-150, -380}, {-60, -330}, {-40, 4}}, 36,
       hazed(ice, rock.shade, 0.4), seed);
  crag(cr, {{-120, 6}, {-92, -300}, {-62, -420}, {-22, -490}, {0, -410}, {1, 6}}, 30, ice, seed + 1);
  polyline(cr, jagged({{-60, -380}, {-30, -270}, {-52, -180}, {-14, -70}}, 20, 7, seed));
  stroke(cr, snow.light.withAlpha(0.6), 0.9);
  conifer(cr, {-170, 6}, 170, fir);
  conifer(cr, {-250, 8}, 126, fir);
  // The snow lies over the feet of the crags and firs, so it must follow them.
  for (const double x : {-260.0, -150.0, -52.0}) cover(cr, {x, 5}, 66, snow, seed++);
  crystals(cr, {{-62, 8}, 1.5});
}

}  // namespace

void paintGlacierBridge(cairo_t* cr) {
  sky(cr, 680, {{0, rgb(0x22386c)}, {0.45, rgb(0x35649a)}, {0.78, rgb(0x74b0c8)}, {1, rgb(0xe6e4dc)}});
  specks(cr, {scene.left, scene.top, scene.right, 520}, 220, 1, white);
  aurora(cr, 400, 2.4, rgb(0x7ad8e8));
  aurora(cr, 530, 0.4, rgb(0x8cf4c4));
  mountains(cr, {686, hazed(rock, air, 0.4), air, 4, hazed(snow, air, 0.3)},
            {{{880, 642}, 80}, {{1030, 636}, 90}, {{960, 656}, 60}});
  mountains(cr, {680, rock, air, 4, snow},
            {{{600, 510}, 170}, {{420, 470}, 210}, {{730, 484}, 170}, {{1236, 500}, 160}, {{1440, 470}, 200}});
  fjord(cr);
  iceArch(cr);
  // The mist softens the foot of the arch and has to come before the span, which stays clear.
  mist(cr, 630, floorBack, air.withAlpha(0.6));
  span(cr);
  crystals(cr, {{790, 740}, 0.5, 0.2});
  crystals(cr, {{1130, 740}, -0.4, 0.2});
  atBothWalls(cr, iceWall);
  specks(cr, {scene.left, scene.top, scene.right, floorFront}, 300, 1.6, white.withAlpha(0.85));
}

}  // namespace art::stages
