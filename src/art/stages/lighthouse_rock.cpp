/*
 * Paints a whole stage onto a cairo context, far to near: sky, sun and clouds, then sea, rocks and
 * boats, then the headland, the quay and the side cliffs. Nothing is stored between calls, and
 * paint order alone settles what hides what, so moving a call changes the picture. The smaller
 * pieces are drawn in local coordinates and set down by a Placed or AtSpot object. The sun's x
 * also steers the glitter on the water and the light on the quay.
 */
#include "art/stages/painters.h"

namespace art::stages {
namespace {

// A stone quay between cliffs, as the sun goes down into the sea.

constexpr double horizon = 648;
// With radius 42 the disc reaches down to 672, past the horizon at 648. The sea is painted later
// and covers that lower part, so the sun looks partly set.
constexpr Vec2 sunPlace{1096, 630};
constexpr Colour air = rgb(0xdfa482);
constexpr Colour lamplight = rgb(0xffe9a8);
constexpr Colour shadow = rgb(0x23304a, 0.32);
constexpr Colour foam = rgb(0xe4ece0);
constexpr Tones cloud{rgb(0xffce94), rgb(0xd08f84), rgb(0xa07f88)};
constexpr Tones rock{rgb(0xe2a878), rgb(0x716a7a), rgb(0x4a4f68)};
constexpr Tones quay{rgb(0xcfb49c), rgb(0x968c8c), rgb(0x666679)};
constexpr Tones turf{rgb(0xbdb672), rgb(0x768c6a), rgb(0x4f6c64)};
constexpr Tones whitewash{rgb(0xffe8c2), rgb(0xdfc6b4), rgb(0x9b98ac)};
constexpr Tones redPaint{rgb(0xee906c), rgb(0xbb625c), rgb(0x7f4d62)};
constexpr Tones iron{rgb(0x9a8478), rgb(0x4e5064), rgb(0x373b52)};
constexpr Tones wood{rgb(0xd2a478), rgb(0x8f7062), rgb(0x5f5260)};

void sea(cairo_t* cr) {
  rectangle(cr, {scene.left, horizon, scene.right, floorBack});
  setLinear(cr, {0, horizon}, {0, floorBack}, {{0, rgb(0xc9a690)}, {0.3, rgb(0x7a9c9c)}, {1, rgb(0x4c808e)}});
  cairo_fill(cr);
  Scatter scatter(5);
  // Here `near` runs from 0 at the horizon to 1 at the quay. Squaring it crowds the ripples toward
  // the horizon: 0.5 lands a quarter of the way down, at about 670 between 649 and 732.
  const auto ripple = [&](double x, double near, Colour colour) {
    const Vec2 at{x, mix(horizon + 1, floorBack, near * near)};
    const Vec2 half{mix(7, 26, near) * scatter.between(0.5, 1.3), 0};
    lens(cr, at - half, at + half, mix(0.8, 3, near));
    fill(cr, colour);
  };
  for (const double near : steps(0.2, 1, 0.003)) {
    const Colour colour = scatter.chance(0.5) ? rgb(0x3f6f84, 0.4) : rgb(0xb8ccbc, 0.4);
    ripple(scatter.between(scene.left, scene.right), near, colour);
  }
  for (const double near : steps(0, 1, 0.014)) {
    ripple(sunPlace.x + scatter.within(30 + 40 * near), near, lamplight.withAlpha(0.85 - near * 0.5));
  }
}

void seaStack(cairo_t* cr, const Spot& spot) {
  const AtSpot placed(cr, spot);
  const int seed = static_cast<int>(spot.at.x);
  const Tones stone = hazed(rock, air, spot.haze);
  crag(cr, {{-44, 0}, {-26, -50}, {-20, -104}, {14, -108}, {24, -56}, {40, -44}, {54, 0}}, 14, stone, seed);
  cover(cr, {-3, -105}, 20, hazed(turf, air, spot.haze), seed);
  boulder(cr, {68, 0}, 14, stone, seed);
  lens(cr, {-66, 1}, {96, 1}, 4);
  fill(cr, foam.withAlpha(0.6));
}

void sailboat(cairo_t* cr, const Spot& spot) {
  const AtSpot placed(cr, spot);
  polygon(cr, {{-17, -5}, {20, -6}, {13, 1}, {-13, 1}});
  rectangle(cr, {0, -42, 1, -4});
  fill(cr, mix(rock.shade, air, spot.haze));
  polygon(cr, {{-1, -40}, {-10, -26}, {-16, -8}, {-1, -7}});
  polygon(cr, {{2, -36}, {19, -8}, {2, -8}});
  fill(cr, mix(whitewash.light, air, spot.haze));
}

void lighthouse(cairo_t* cr) {
  constexpr Vec2 lamp{0, -123};
  // Both beams lie on one tilted line through the lamp: the slope of -0.03 lifts the right end by
  // 15.6 at 520 and drops the left end by 9 at -300. The narrow wedge over the wide one brightens
  // the core.
  for (const double reach : {520.0, -300.0}) {
    for (const double spread : {0.1, 0.05}) {
      polygon(cr, {lamp, lamp + Vec2{reach, reach * (-0.03 - spread)}, lamp + Vec2{reach, reach * (-0.03 + spread)}});
      setLinear(cr, lamp, lamp + Vec2{reach, 0}, {{0, lamplight.withAlpha(0.42)}, {1, lamplight.withAlpha(0)}});
      cairo_fill(cr);
    }
  }
  // The wall narrows from 21 at the foot to about 12.5 at 106. The red bands take their radii from
  // here too, which keeps them flush with the taper.
  const auto radiusAt = [](double up) { return 21 - up * 0.08; };
  turned(cr, {}, {{radiusAt(0), 0}, {radiusAt(106), 106}}, whitewash);
  for (const double up : {22.0, 64.0}) turned(cr, {}, {{radiusAt(up), up}, {radiusAt(up + 21), up + 21}}, redPaint);
  archway(cr, {3, 0}, 5, 15);
  for (const double up : {49.0, 90.0}) archway(cr, {2, -up}, 2.4, 9);
  fill(cr, iron.body);
  turned(cr, {0, -103}, {{13, 0}, {20, 6}, {20, 9}}, iron);
  turned(cr, {0, -112}, {{10, 0}, {10, 20}}, {white, lamplight, lamplight});
  for (const double x : steps(-19, 20, 4.75)) line(cr, {x, -112}, {x, -118});
  for (const double x : {-10.0, -4.0, 4.0, 10.0}) line(cr, {x, -112}, {x, -132});
  line(cr, {-19, -118}, {19, -118});
  stroke(cr, iron.body, 0.9);
  turned(cr, {0, -131}, {{14, 0}, {9, 7}, {2, 12}, {0, 21}}, redPaint);
  glow(cr, lamp, 40, lamplight.withAlpha(0.7));
}

void headland(cairo_t* cr) {
  const Placed placed(cr, {876, 630});
  const Tones stone = hazed(rock, air, 0.18);
  crag(cr, {{-170, 66}, {-132, 26}, {-84, 16}, {-74, 0}, {42, 0}, {56, 28}, {88, 38}, {118, 66}}, 15, stone, 8);
  cover(cr, {-16, 0}, 60, turf, 2);
  block(cr, {-62, -20, -14, 0}, whitewash);
  block(cr, {-54, -42, -48, -30}, whitewash);
  polygon(cr, {{-67, -19}, {-57, -34}, {-12, -34}, {-12, -19}});
  fill(cr, redPaint.shade);
  for (const double x : {-53.0, -37.0}) rectangle(cr, {x, -14, x + 6, -7});
  fill(cr, lamplight);
  lighthouse(cr);
  Scatter scatter(2);
  for (const double x : steps(-170, 150, 34)) {
    const Vec2 foot{x + scatter.within(10), 68};
    // Seed and size are drawn into locals first. As arguments of a single call their order would
    // be unspecified in C++, and the rocks could differ between compilers.
    const int boulderSeed = scatter.seed();
    const double size = scatter.between(7, 16);
    boulder(cr, foot, size, hazed(stone, stone.body, 0.4), boulderSeed);
    lens(cr, foot + Vec2{-30, 2}, foot + Vec2{30, 2}, scatter.between(3, 6));
    fill(cr, foam.withAlpha(0.75));
  }
}

void quayside(cairo_t* cr) {
  paving(cr, 52, 2, quay, quay.shade);
  for (const double y : {748.0, 757.0, 769.0}) {
    wisps(cr, {sunPlace.x - 70, y, sunPlace.x + 70, y + 2}, 1, cloud.light.withAlpha(0.35), static_cast<int>(y));
  }
  lightFloor(cr, sunPlace.x, cloud.light.withAlpha(0.16), shadow);
  // Starting five and a half gaps left of the middle puts the nearest posts 62 to either side of
  // it, so no post stands in the centre.
  for (const double x : steps(middle - 5.5 * 124, scene.right, 124)) {
    // The rope is drawn before the posts at its two ends, so they cover its tips. The pale band,
    // from 718 up to 712, hides the join at 714.
    rope(cr, {{x, 714}, {x + 124, 714}, 12}, toneAt(wood, 0.6), 1.8);
    turned(cr, {x, floorBack + 3}, {{5.5, 0}, {5, 30}, {3.5, 32}}, wood);
    turned(cr, {x, 718}, {{6.2, 0}, {6.2, 6}}, hazed(whitewash, wood.light, 0.5));
  }
  footing(cr, quay);
}

void cliff(cairo_t* cr, int seed) {
  wallShadow(cr, 320, shadow);
  crag(cr, {{-330, 0}, {-330, -330}, {-230, -350}, {-120, -300}, {-100, 0}}, 34, hazed(rock, air, 0.15), seed);
  crag(cr, {{-170, 6}, {-150, -250}, {-112, -440}, {-10, -452}, {2, -400}, {-2, -200}, {2, 6}}, 27, rock, seed + 1);
  cover(cr, {-60, -446}, 56, turf, seed);
  crag(cr, {{-330, 10}, {-330, -130}, {-210, -170}, {-110, -164}, {-70, 10}}, 28, rock, seed + 2);
  cover(cr, {-160, -166}, 56, turf, seed + 1);
  // Vines lengthen toward the inner edge: 40, 78 and 106. The seed is a by-value copy, so the
  // boulders below carry on counting from it without touching the caller.
  for (const double x : {-90.0, -52.0, -24.0}) vine(cr, {x, -442}, 130 + x, turf, seed++);
  polyline(cr, {{-30, -204}, {-4, -226}, {18, -226}, {-34, -226}});
  stroke(cr, iron.shade, 2.6);
  lantern(cr, {14, -226}, iron, lamplight);
  for (const double x : {-110.0, -26.0}) boulder(cr, {x, 12}, 26, hazed(rock, rock.body, 0.35), seed++);
  circle(cr, {-34, -104}, 13);
  stroke(cr, whitewash.body, 7);
  // Four red bands, a quarter turn apart, lie on the pale ring. They are slightly wider than it,
  // 7.4 against 7, so no pale edge shows beside them. Stroking inside the loop matters, since
  // cairo would otherwise join one arc to the next with a straight line.
  for (const double angle : steps(0.5, 2 * pi, pi / 2)) {
    cairo_arc(cr, -34, -104, 13, angle, angle + 0.25);
    stroke(cr, redPaint.body, 7.4);
  }
}

}  // namespace

void paintLighthouseRock(cairo_t* cr) {
  sky(cr, horizon,
      {{0, rgb(0x2c4c6e)}, {0.42, rgb(0x4a7c9c)}, {0.62, rgb(0x9490a8)}, {0.8, rgb(0xea9e88)}, {1, rgb(0xffc478)}});
  specks(cr, {300, 240, 1500, 400}, 70, 1, white.withAlpha(0.7));
  sun(cr, sunPlace, 42, rgb(0xffe6a6));
  wisps(cr, {300, 300, 1500, 500}, 12, cloud.body.withAlpha(0.45), 3);
  cumulus(cr, {400, 540, 800, 640}, hazed(cloud, air, 0.35), 4);
  for (const Spot& spot : {Spot{{1340, 596}, -1}, Spot{{1090, 430}, -0.7}, Spot{{720, 370}, 0.6}}) {
    const AtSpot placed(cr, spot);
    cumulus(cr, {-170, -70, 170, 0}, cloud, static_cast<int>(spot.at.y));
  }
  wisps(cr, {640, 540, 1300, 628}, 6, cloud.light.withAlpha(0.6), 6);
  sea(cr);
  // Haze follows distance: a foot at 653, close to the horizon at 648, gets 0.62, while the one at
  // 660 gets 0.45.
  for (const Spot& spot :
       {Spot{{680, 653}, 0.24, 0.62}, Spot{{1250, 660}, -0.62, 0.45}, Spot{{1196, 655}, -0.3, 0.6}}) {
    seaStack(cr, spot);
  }
  sailboat(cr, {{1040, 668}, 0.7, 0.2});
  sailboat(cr, {{1164, 657}, 0.4, 0.4});
  headland(cr);
  birds(cr, {930, 530, 1060, 590}, 8, whitewash.light);
  quayside(cr);
  atBothWalls(cr, cliff);
}

}  // namespace art::stages
