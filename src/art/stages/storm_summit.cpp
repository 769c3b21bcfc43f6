/*
 * Paints one stage backdrop with cairo, from the far sky to the rain in front. paintStormSummit
 * calls the painters in order of depth, and each covers part of what came before, so the order of
 * the calls is the order of the layers. The painters share only the drawing context and the
 * palette of constants. Their irregular shapes come from fixed seeds, so the picture does not
 * change from run to run, but an extra draw from a Scatter changes the shapes that follow it.
 */
#include <cmath>

#include "art/stages/painters.h"

namespace art::stages {
namespace {

// An altar between standing stones on the highest peak, in the eye of a storm.

constexpr Vec2 eye{middle, 556};
constexpr Colour air = rgb(0x7c88ac);
constexpr Colour flash = rgb(0xe6f0e4);
constexpr Colour runeLight = rgb(0xa4ece0);
constexpr Colour shadow = rgb(0x1c1e34, 0.36);
constexpr Tones cloud{rgb(0xa8bccc), rgb(0x7480a8), rgb(0x5e6294)};
constexpr Tones rock{rgb(0xa8c0cc), rgb(0x5c6084), rgb(0x3e3e62)};
constexpr Tones flags{rgb(0xb4c0cc), rgb(0x8288a4), rgb(0x585a7c)};
constexpr Tones cloth{rgb(0xa878a0), rgb(0x825a8a), rgb(0x5c446e)};

/// Walls of cloud that wheel about the eye, each lit along its inner edge.
void vortex(cairo_t* cr) {
  constexpr Colour outer = rgb(0x352c5a);
  constexpr Colour inner = rgb(0xacd8dc);
  constexpr int walls = 8;
  sky(cr, floorBack, {{0, outer}, {1, cloud.shade}});
  const Placed placed(cr, eye);
  cairo_rotate(cr, -0.14);
  for (int wall = 0; wall < walls; ++wall) {
    // The 1.0 keeps this from being an integer division. Depth runs from 0.125 to 1, so the
    // innermost wall gets `inner` itself, while the outermost goes only about 6% of the way (0.125
    // to the power 1.35).
    const double depth = (wall + 1.0) / walls;
    // Shrinks from 640 for wall 0 to about 94 for wall 7. The largest must be painted first, or it
    // would bury the rest.
    const double radius = 640 * std::pow(0.76, wall);
    const Colour colour = mix(outer, inner, std::pow(depth, 1.35));
    const Vec2 centre{radius * 0.07 * std::cos(wall * 2.0), -radius * 0.06};
    lobed(cr, centre, {radius, radius * 0.52}, 1, 10 + radius * 0.13, wall);
    fill(cr, mix(colour, inner, 0.16));
    // A smaller, shifted copy covers the lighter shape and leaves only a rim of it. Adding `walls`
    // gives the copies seeds 8 to 15, apart from the 0 to 7 used above.
    lobed(cr, centre + Vec2{-3, 5}, {radius * 0.95, radius * 0.485}, 1, 10 + radius * 0.15, wall + walls);
    fill(cr, colour);
  }
  halo(cr, {}, 84, flash.withAlpha(0.16));
}

void lightning(cairo_t* cr, Vec2 from, Vec2 to, int seed) {
  const std::vector<Vec2> bolt = jagged(jagged({from, to}, 52, 22, seed), 13, 5, seed);
  polyline(cr, bolt);
  strokeGlowing(cr, flash, 1.8);
  Scatter scatter(seed);
  // Forks leave from points 3, 8, 13 and so on, but not from the last four: a bolt of 20 points
  // has three. Adding 4 on the left avoids `size() - 4`, which would wrap round on a very short
  // bolt.
  for (std::size_t fork = 3; fork + 4 < bolt.size(); fork += 5) {
    const int forkSeed = scatter.seed();
    const Vec2 reach = scatter.inside({-56, 24, 56, 60});
    polyline(cr, jagged({bolt[fork], bolt[fork] + reach}, 10, 5, forkSeed));
  }
  strokeGlowing(cr, flash.withAlpha(0.7), 0.7);
}

/// Adds a mark of a few strokes to the path.
void rune(cairo_t* cr, Vec2 at, double size, int seed) {
  // Two noise values choose the signs, so one shape can appear in four mirrored forms. Cairo
  // transforms points as they join the path, so the caller's later stroke is not widened by this
  // scale.
  const Placed placed(cr, at, Vec2{noise(seed) < 0.5 ? size : -size, noise(seed, 1) < 0.5 ? size : -size});
  switch (seed % 3) {
    case 0: polygon(cr, {{0, -1}, {0.7, 0}, {0, 1}, {-0.7, 0}}); break;
    case 1: curve(cr, {{-0.8, 0.9}, {0.6, 0.5}, {0.6, -0.6}, {-0.4, -0.7}, {-0.5, 0.05}, {0.1, 0}}); break;
    default:
      for (const double y : {-0.8, 0.1}) polyline(cr, {{-0.7, y}, {0, y + 0.7}, {0.7, y}});
  }
}

/// A crystal that draws the storm, and the shards of its altar, which hang about it in the air.
void stormHeart(cairo_t* cr) {
  const Tones stone = hazed(rock, air, 0.2);
  Scatter scatter(11);
  // Nine shards, from -120 to 120 degrees about the upright, which leaves the side toward the
  // altar open.
  for (const double degrees : steps(-120, 121, 30)) {
    const Placed shard(cr, eye + Vec2{0, 14});
    // The turn must come before the shift, so that the shard moves outward along its own turned
    // axis.
    cairo_rotate(cr, (degrees + scatter.within(6)) * pi / 180);
    cairo_translate(cr, 0, scatter.between(-76, -60));
    const double length = scatter.between(20, 44);
    crag(cr, {{0, 6}, {-8, -length * 0.6}, {-2, -length}, {8, -length * 0.75}}, 8, stone, scatter.seed());
  }
  // The strands end at y 664, the flat top of the altar: it is placed at 672 and its top lies at
  // -8.
  for (const double x : {-44.0, 0.0, 44.0})
    polyline(cr, jagged({eye + Vec2{0, 50}, {middle + x, 664}}, 9, 5, scatter.seed()));
  strokeGlowing(cr, flash.withAlpha(0.8), 0.9);
  // The same half is drawn upright and then flipped. Each reaches 0.5 past the centre line, so
  // that no seam shows between them.
  for (const double side : {1.0, -1.0}) {
    const Placed half(cr, eye + Vec2{0, 14}, Vec2{1, side});
    prism(cr, {-15, -14, 15, 0.5}, 32, {rgb(0xd8fcf0), rgb(0x6cd0cc), rgb(0x4c94b4)});
  }
  const Placed placed(cr, {middle, 672});
  crag(cr, {{-150, 66}, {-96, 26}, {-62, -8}, {60, -8}, {92, 22}, {156, 66}}, 17, stone, 2);
  // Stairs that widen toward the viewer: the first, at y -10, reaches 20 to each side, and the
  // last, at y 60, reaches 48.
  for (const double y : steps(-10, 64, 5)) block(cr, {-24 - y * 0.4, y, 24 + y * 0.4, y + 5}, hazed(flags, air, 0.4));
}

void driftingRocks(cairo_t* cr) {
  for (const Spot& spot : {Spot{{742, 540}, 0.36, 0.25}, Spot{{1130, 530}, -0.4, 0.2}, Spot{{1092, 600}, -0.16, 0.45},
                           Spot{{800, 612}, 0.13, 0.45}, Spot{{860, 360}, 0.5, 0.1}, Spot{{1120, 330}, -0.3, 0.2}}) {
    const AtSpot placed(cr, spot);
    cairo_rotate(cr, 0.2);
    const Tones stone = hazed(rock, air, spot.haze);
    // The position serves as the seed, so rocks at different x differ in shape, and moving one
    // sideways reshapes it.
    island(cr, stone, hazed(flags, air, spot.haze), static_cast<int>(spot.at.x));
    prism(cr, {-44, -70, -16, 0}, 10, stone);
    prism(cr, {14, -40, 40, 0}, 14, stone);
  }
}

void summit(cairo_t* cr) {
  paving(cr, 84, 4, flags, flags.shade);
  floorCracks(cr, 18);
  stroke(cr, rock.shade, 0.9);
  floorStar(cr, 180, 7, rock.shade.withAlpha(0.3));
  for (const double radius : {190.0, 236.0}) floorRing(cr, radius);
  strokeGlowing(cr, runeLight.withAlpha(0.55), 1);
  lightFloor(cr, middle, flash.withAlpha(0.11), shadow);
  Scatter scatter(7);
  for (const double x : steps(scene.left, scene.right, 27)) {
    // Keeps the stairs clear. A skipped place takes no draws, so widening the gap changes the
    // stones after it too.
    if (std::abs(x - middle) < 60) continue;
    const Tones stone = hazed(rock, air, scatter.between(0.25, 0.5));
    if (scatter.chance(0.22)) prism(cr, {x, scatter.between(684, 710), x + 17, floorBack}, 6, stone);
    const double size = scatter.between(6, 17);
    boulder(cr, {x, floorBack + 2}, size, stone, scatter.seed());
  }
  footing(cr, rock);
}

void monolith(cairo_t* cr, int seed) {
  wallShadow(cr, 90, shadow);
  crag(cr, {{-262, 2}, {-246, -240}, {-200, -270}, {-176, -230}, {-168, 2}}, 30, rock, seed);
  // Drawn between the two stones, so that its left end lies on the first and the second hides its
  // right end.
  chain(cr, {{-200, -220}, {-60, -300}, 36}, flags);
  crag(cr, {{-104, 6}, {-86, -400}, {-40, -476}, {0, -436}, {1, 6}}, 32, rock, seed + 1);
  rectangle(cr, {-55, -350, -21, -70}, 6);
  fillOutlined(cr, rock.shade, 1, toneAt(rock, 0.4));
  // Eight runes down the middle of the panel. Each takes the next seed, so the three shapes follow
  // one another in turn, and the boulders below go on from there.
  for (const double y : steps(-328, -80, 34)) rune(cr, {-38, y}, 9, seed++);
  strokeGlowing(cr, runeLight, 1.5);
  bunting(cr, {{-84, -180}, {-320, -70}, 26}, flags.body, {cloth.body, flags.light, cloth.light});
  for (const double x : {-270.0, -180.0, -112.0, -30.0}) boulder(cr, {x, 11}, 27, hazed(rock, rock.body, 0.3), seed++);
}

void rain(cairo_t* cr) {
  Scatter scatter(1);
  for (int i = 0; i < 260; ++i) {
    const Vec2 at = scatter.inside(scene);
    // A drop that falls 20 px drifts 8 px to the left.
    const Vec2 fall = Vec2{-0.4, 1} * scatter.between(14, 34);
    polygon(cr, {at, at + fall, at + fall + Vec2{0.9, 0}});
    // Filled one by one, so that drops which cross add up; a single path would give them one flat
    // tint.
    fill(cr, flash.withAlpha(0.22));
  }
}

}  // namespace

void paintStormSummit(cairo_t* cr) {
  vortex(cr);
  // Each bolt ends 20 px below the peak listed with the same x, such as 640 against 620 here. The
  // mountains must therefore be painted after it, to cover its tip.
  lightning(cr, {690, 330}, {676, 640}, 3);
  lightning(cr, {1180, 360}, {1226, 630}, 8);
  mountains(cr, {716, hazed(rock, air, 0.35), air},
            {{{400, 570}, 130},
             {{676, 620}, 100},
             {{770, 648}, 80},
             {{1226, 610}, 110},
             {{1120, 644}, 80},
             {{1470, 580}, 120}});
  driftingRocks(cr);
  cloudBank(cr, 712, 28, hazed(cloud, air, 0.35), 3);
  stormHeart(cr);
  mist(cr, 660, floorBack, air.withAlpha(0.6));
  summit(cr);
  atBothWalls(cr, monolith);
  rain(cr);
}

}  // namespace art::stages
