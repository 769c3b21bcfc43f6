#include <cmath>

#include "art/stages/scenery.h"
#include "art/stages/stages.h"

namespace art::stages {
namespace {

constexpr double horizon = 646;
constexpr Colour air = rgb(0xd99a94);
constexpr Colour lamp = rgb(0xfff0b8);
constexpr Tones rock{rgb(0x9a8a9c), rgb(0x686882), rgb(0x474c6a)};
constexpr Tones quay{rgb(0xc0b0ac), rgb(0x958e9c), rgb(0x686880)};
constexpr Tones whitewash{rgb(0xffeedd), rgb(0xe2cdcc), rgb(0x9f94b2)};
constexpr Tones stripe{rgb(0xe88876), rgb(0xbf5c62), rgb(0x84466a)};
constexpr Tones iron{rgb(0x69718c), rgb(0x454c68), rgb(0x30354f)};
constexpr Tones evening{rgb(0xffcfa0), rgb(0xcf8f98), rgb(0x8a7299)};

void sea(cairo_t* cr, double sunX) {
  setLinear(cr, {0, horizon}, {0, floorBack}, {{0, rgb(0xb596a4)}, {0.3, rgb(0x5f86a0)}, {1, rgb(0x35607f)}});
  rectangle(cr, {scene.left, horizon, scene.right, floorBack});
  cairo_fill(cr);
  Scatter scatter(21);
  for (int i = 0; i < 330; ++i) {
    const double near = std::pow(scatter(0, 1), 1.6);
    const bool glints = i % 4 == 0;
    const double x = glints ? sunX + scatter(-1, 1) * (22 + 60 * near) : scatter(scene.left, scene.right);
    ellipse(cr, {x, mix(horizon + 1, floorBack, near)}, scatter(5, 14) * (1 + near), 0.4 + near);
    fill(cr, glints ? lamp.withAlpha(0.8) : i % 2 == 0 ? rgb(0xb5d0d8, 0.4) : rgb(0x2c5074, 0.35));
  }
}

void skerry(cairo_t* cr, Vec2 foot, Vec2 size, double haze, int seed) {
  const Tones stone = hazed(rock, air, haze);
  boulder(cr, foot, size, stone, seed);
  boulder(cr, foot + Vec2{-size.x * 0.45, 1}, size * 0.55, stone, seed + 1);
  boulder(cr, foot + Vec2{size.x * 0.45, 2}, {size.x * 0.6, size.y * 0.4}, stone, seed + 2);
  for (int i = -3; i <= 3; ++i) ellipse(cr, foot + Vec2{size.x * 0.23 * i, 2}, size.x * 0.17, 1 + 2 * noise(i, seed));
  fill(cr, rgb(0xeef0f0, 0.75));
}

void lighthouse(cairo_t* cr, Vec2 foot) {
  const Placed placed(cr, foot);
  constexpr Vec2 light{0, -153};
  for (const double side : {-1.0, 1.0}) {
    setLinear(cr, light, {side * 480, light.y}, {{0, lamp.withAlpha(0.6)}, {1, lamp.withAlpha(0)}});
    polygon(cr, {light + Vec2{0, -5}, {side * 480, -215}, {side * 480, -115}, light + Vec2{0, 5}});
    cairo_fill(cr);
  }
  tower(cr, {36, 2}, {44, 24}, 44, whitewash);
  tower(cr, {36, -21}, {52, 14}, 36, stripe);
  for (int band = 0; band < 5; ++band) {
    tower(cr, {0, 2 - 27.5 * band}, {48 - 4.0 * band, 28}, 44 - 4.0 * band, band % 2 == 0 ? whitewash : stripe);
  }
  for (const Vec2 window : {Vec2{-3, -62}, {-2, -116}, {36, -5}, {48, -5}}) arch(cr, window, {6, 11});
  fill(cr, lamp);
  arch(cr, {-4, 2}, {11, 19});
  fill(cr, iron.shade);
  tower(cr, {0, -138}, {22, 27}, 22, {white, lamp, rgb(0xf4c47c)});
  for (int bar = -18; bar <= 18; bar += 6) polyline(cr, {{1.0 * bar, -138}, {1.0 * bar, -147}});
  for (const double bar : {-11.0, 0.0, 11.0}) polyline(cr, {{bar, -138}, {bar, -165}});
  polyline(cr, {{-19, -147}, {19, -147}});
  stroke(cr, iron.body, 1.2);
  slab(cr, {-21, -139, 21, -134}, iron);
  dome(cr, {0, -164}, {15, 13}, stripe);
  tower(cr, {0, -175}, {3, 11}, 0, iron);
  glow(cr, light, 40, lamp.withAlpha(0.7));
}

void boat(cairo_t* cr, Vec2 at, double scale) {
  const Placed placed(cr, at, scale);
  polygon(cr, {{-13, -4}, {14, -4}, {9, 1}, {-10, 1}});
  fill(cr, rock.shade);
  polygon(cr, {{1, -6}, {1, -34}, {14, -6}});
  polygon(cr, {{-1, -6}, {-1, -27}, {-12, -6}});
  fill(cr, whitewash.body);
}

void bollards(cairo_t* cr) {
  constexpr double gap = 120;
  for (double x = middle - 5.5 * gap; x < scene.right; x += gap) {
    sag(cr, {x, floorBack - 17}, {x + gap, floorBack - 17}, 11);
    stroke(cr, rgb(0xc4a482), 2.4);
    tower(cr, {x, floorBack + 4}, {14, 27}, 10, iron);
    dome(cr, {x, floorBack - 22}, {8.5, 7}, iron);
  }
}

}  // namespace

void paintLighthouseRock(cairo_t* cr) {
  constexpr Vec2 sunset{800, 628};
  sky(cr, {{0, rgb(0x27396c)}, {0.36, rgb(0x50699c)}, {0.62, air}, {0.82, rgb(0xffce92)}});
  motes(cr, {scene.left, scene.top, scene.right, 430}, 90, 1.2, white, 20);
  sun(cr, sunset, 32, rgb(0xfff2c8));
  wisps(cr, {scene.left, 470, scene.right, 630}, 22, rgb(0xffc8a4, 0.5), 22);
  cloud(cr, {1280, horizon}, {460, 120}, hazed(evening, air, 0.3), 23);
  cloud(cr, {560, horizon}, {380, 96}, hazed(evening, air, 0.3), 24);
  cloud(cr, {760, 440}, {280, 58}, hazed(evening, rgb(0x50699c), 0.4), 25);
  cloud(cr, {1160, 370}, {240, 50}, hazed(evening, rgb(0x50699c), 0.55), 26);
  sea(cr, sunset.x);
  skerry(cr, {690, 656}, {34, 52}, 0.5, 1);
  skerry(cr, {1235, 664}, {44, 66}, 0.4, 4);
  boat(cr, {905, 662}, 0.75);
  boat(cr, {745, 652}, 0.4);
  skerry(cr, {1076, 700}, {190, 72}, 0.1, 7);
  lighthouse(cr, {1062, 640});
  boulder(cr, {1028, 702}, {66, 52}, rock, 12);
  birds(cr, {820, 500, 990, 590}, 7, rgb(0xfff0e4), 27);

  paving(cr, 52, 5, quay, quay.shade, 28);
  for (const Vec2 puddle : {Vec2{800, 752}, {835, 757}, {1110, 786}, {1075, 782}}) ellipse(cr, puddle, 36, 4);
  fill(cr, rgb(0xf0c4a8, 0.55));
  floorShadow(cr, rock.shade.withAlpha(0.4));
  bollards(cr);
  bothWalls(cr, [cr](int seed) { cliffWall(cr, rock, seed); });
}

}  // namespace art::stages
