#include "art/stages/scenery.h"
#include "art/stages/stages.h"

namespace art::stages {
namespace {

constexpr Colour air = rgb(0x4c5a9c);
constexpr Colour starlight = rgb(0xe8eeff);
constexpr Colour window = rgb(0xffdc96);
constexpr Tones stone{rgb(0xaab4dc), rgb(0x7a82b6), rgb(0x52568e)};
constexpr Tones tile{rgb(0x6670ac), rgb(0x4c5490), rgb(0x363a70)};
constexpr Tones copper{rgb(0x9ad4d4), rgb(0x5c9cb4), rgb(0x416c98)};
constexpr Tones brass{rgb(0xf4dca0), rgb(0xc4a070), rgb(0x846a68)};
constexpr Tones moonlit{rgb(0x9aa4dc), rgb(0x626cb0), rgb(0x484e92)};

void galaxy(cairo_t* cr) {
  Scatter scatter(41);
  for (int i = 0; i < 26; ++i) {
    const Vec2 at = mix(Vec2{480, 640}, {1380, 250}, i / 25.0) + scatter.within({-20, -26, 20, 26});
    ellipse(cr, at, scatter(60, 120), scatter(16, 44), -0.41);
    fill(cr, i % 2 == 0 ? rgb(0xb490e0, 0.055) : rgb(0x80c0f0, 0.055));
    motes(cr, Box{-50, -34, 50, 34}.moved(at), 16, 0.9, starlight, i);
  }
  motes(cr, {scene.left, scene.top, scene.right, 660}, 420, 1.3, starlight, 42);
}

void constellation(cairo_t* cr, Vec2 at, std::initializer_list<Vec2> stars) {
  const Placed placed(cr, at);
  polyline(cr, stars);
  stroke(cr, starlight.withAlpha(0.28), 0.8);
  for (const Vec2 star : stars) {
    ellipse(cr, star, 4.5, 0.7);
    ellipse(cr, star, 0.7, 4.5);
    circle(cr, star, 1.6);
  }
  fill(cr, starlight);
}

void moon(cairo_t* cr, Vec2 at) {
  sun(cr, at, 40, rgb(0xe6ecff));
  for (const Box& crater :
       {Box{-24, -20, -6, -2}, {4, 4, 28, 28}, {8, -26, 18, -16}, {-22, 12, -12, 22}, {24, -8, 31, -1}}) {
    circle(cr, at + crater.centre(), crater.width() / 2);
  }
  fill(cr, rgb(0xc4cdf0));
}

void observatory(cairo_t* cr, Vec2 foot) {
  const Placed placed(cr, foot);
  const Tones wall = hazed(stone, air, 0.25);
  island(cr, {}, 140, hazed(tile, air, 0.2), hazed(copper, air, 0.55), 43);
  tower(cr, {92, 0}, {34, 92}, 30, wall);
  slab(cr, {72, -96, 112, -89}, wall);
  dome(cr, {92, -96}, {17, 22}, copper);
  tower(cr, {}, {144, 58}, 138, wall);
  for (int i = -2; i <= 2; ++i) arch(cr, {26.0 * i, -12}, {12, 30});
  arch(cr, {90, -58}, {9, 18});
  fillOutlined(cr, window, 1.5, wall.shade);
  dome(cr, {0, -62}, {68, 68}, copper);
  blob(cr, {{-48, -62}, {-38, -102}, {-8, -129}, {2, -128}, {-16, -98}, {-22, -62}});
  fill(cr, tile.shade);
  slab(cr, {-76, -66, 76, -56}, wall);

  const Placed telescope(cr, {-27, -90});
  cairo_rotate(cr, -0.95);
  tower(cr, {}, {15, 50}, 19, brass);
  tower(cr, {0, -46}, {23, 44}, 26, brass);
  for (const double ring : {-94.0, -50.0}) slab(cr, {-15, ring, 15, ring + 7}, copper);
}

void armillary(cairo_t* cr, Vec2 foot) {
  const Placed placed(cr, foot);
  tower(cr, {}, {26, 62}, 14, stone);
  slab(cr, {-13, -66, 13, -60}, brass);
  for (const double tilt : {0.4, -0.7, 1.7}) ellipse(cr, {0, -96}, 29, 10, tilt);
  stroke(cr, brass.shade, 2.2);
  circle(cr, {0, -96}, 30);
  stroke(cr, brass.body, 3);
  glow(cr, {0, -96}, 26, window.withAlpha(0.7));
  circle(cr, {0, -96}, 6.5);
  fill(cr, brass.light);
}

void starChart(cairo_t* cr) {
  const Placed placed(cr, {middle, 768}, Vec2{1, 0.13});
  for (const double radius : {215.0, 180.0, 70.0}) circle(cr, {}, radius);
  for (int i = 0; i < 12; ++i) {
    polyline(cr, {engine::rotated({180, 0}, 30 * i), engine::rotated({180, 0}, 30 * i + 150)});
  }
  stroke(cr, brass.body.withAlpha(0.6), 5);
}

}  // namespace

void paintObservatory(cairo_t* cr) {
  sky(cr, {{0, rgb(0x12143a)}, {0.45, rgb(0x242c6a)}, {0.8, air}, {1, rgb(0x8478b4)}});
  galaxy(cr);
  moon(cr, {810, 535});
  constellation(cr, {915, 470}, {{0, 30}, {26, 8}, {52, 14}, {70, -12}, {96, -4}, {88, 22}, {52, 14}});
  constellation(cr, {690, 340}, {{0, 0}, {22, 30}, {48, 8}, {70, 42}, {104, 20}});
  constellation(cr, {1110, 330}, {{0, 40}, {30, 0}, {66, 22}, {44, 60}, {0, 40}, {-30, 70}});
  wisps(cr, {scene.left, 560, scene.right, 650}, 12, moonlit.light.withAlpha(0.3), 44);
  range(cr, 700, {260, 96}, hazed(tile, air, 0.5), 45, hazed(stone, air, 0.4), 0.3);
  cloudBank(cr, 684, 18, moonlit, 46);
  observatory(cr, {1078, 660});
  cloudBank(cr, 716, 28, hazed(moonlit, tile.shade, 0.35), 47);

  paving(cr, 58, 5, tile, tile.shade, 48);
  starChart(cr);
  floorShadow(cr, ink.withAlpha(0.35));
  balustrade(cr, hazed(stone, tile.body, 0.3));
  armillary(cr, {734, floorBack + 3});
  bothWalls(cr, [cr](int /*seed*/) { columnWall(cr, stone, brass, {rgb(0x7a5aa8), rgb(0x54408a), rgb(0x3c3070)}); });
}

}  // namespace art::stages
