#include <cmath>

#include "art/stages/scenery.h"
#include "art/stages/stages.h"

namespace art::stages {
namespace {

constexpr Colour air = rgb(0xeeb9b4);
constexpr Tones marble{rgb(0xfff3e0), rgb(0xe8cfc4), rgb(0xb79aae)};
constexpr Tones gold{rgb(0xffe6a0), rgb(0xe2b269), rgb(0xab7a5e)};
constexpr Tones rock{rgb(0xc49ca0), rgb(0x9d7d9a), rgb(0x74648e)};
constexpr Tones turf{rgb(0xd3dc9c), rgb(0x93b68e), rgb(0x668f88)};
constexpr Tones rose{rgb(0xfff0dc), rgb(0xf7c9bd), rgb(0xd6a2bc)};

void temple(cairo_t* cr, double haze) {
  const Tones stone = hazed(marble, air, haze);
  const Tones roof = hazed(gold, air, haze);
  for (const double x : {-50.0, 50.0}) {
    tower(cr, {x, 0}, {13, 62}, 10, stone);
    slab(cr, {x - 8, -65, x + 8, -61}, stone);
    dome(cr, {x, -65}, {6.5, 12}, roof);
  }
  tower(cr, {0, -6}, {66, 40}, 66, stone);
  for (const double x : {-23.0, -8.0, 8.0, 23.0}) arch(cr, {x, -8}, {9.5, 30});
  fill(cr, hazed(rock, air, haze).shade);
  slab(cr, {-42, -8, 42, 1}, stone);
  slab(cr, {-37, -51, 37, -44}, stone);
  dome(cr, {0, -51}, {30, 31}, roof);
  tower(cr, {0, -80}, {5, 20}, 0, roof);
}

void waterfall(cairo_t* cr, double x) {
  setLinear(cr, {0, 0}, {0, 190}, {{0, rgb(0xeaf4ff, 0.9)}, {1, rgb(0xffffff, 0)}});
  polygon(cr, {{x - 5, 1}, {x + 5, 1}, {x + 11, 190}, {x - 9, 190}});
  cairo_fill(cr);
}

void templeIsland(cairo_t* cr, Vec2 at, double scale, double haze, int seed) {
  const Placed placed(cr, at, scale);
  const Tones green = hazed(turf, air, haze);
  island(cr, {}, 100, hazed(rock, air, haze), green, seed);
  temple(cr, haze);
  for (const double x : {-82.0, -69.0, 70.0, 84.0}) pine(cr, {x, 1}, 62 - std::abs(x) * 0.4, green);
  waterfall(cr, seed % 2 == 0 ? 46 : -52);
}

}  // namespace

void paintCloudTerrace(cairo_t* cr) {
  constexpr Vec2 dawn{790, 628};
  sky(cr, {{0, rgb(0x5563ae)}, {0.38, rgb(0x9a8fca)}, {0.64, air}, {0.84, rgb(0xffe0b2)}});
  motes(cr, {scene.left, scene.top, scene.right, 380}, 60, 1.2, white, 1);
  rays(cr, dawn, 5, 175, 11, rgb(0xfff2d0, 0.08));
  sun(cr, dawn, 36, rgb(0xfffae2));
  wisps(cr, {scene.left, 330, scene.right, 590}, 18, rgb(0xffe2d4, 0.4), 2);
  cloud(cr, {520, 690}, {420, 210}, hazed(rose, air, 0.3), 3);
  cloud(cr, {1270, 690}, {520, 250}, hazed(rose, air, 0.3), 4);
  cloud(cr, {930, 400}, {230, 56}, hazed(rose, rgb(0x9a8fca), 0.4), 9);

  templeIsland(cr, {700, 520}, 0.36, 0.5, 3);
  templeIsland(cr, {905, 590}, 0.2, 0.64, 6);
  templeIsland(cr, {790, 372}, 0.5, 0.34, 8);
  templeIsland(cr, {1230, 400}, 0.3, 0.46, 5);
  cloudBank(cr, 668, 15, hazed(rose, rgb(0xffe0b2), 0.5), 5);
  templeIsland(cr, {1062, 576}, 0.92, 0.18, 2);
  birds(cr, {800, 490, 930, 560}, 7, rgb(0x8f7aa8), 6);
  cloudBank(cr, 692, 24, rose, 6);
  cloudBank(cr, 728, 32, {rose.body, rose.shade, rose.shade}, 7);

  paving(cr, 64, 5, marble, marble.shade, 8);
  for (const double radius : {190.0, 172.0, 70.0}) ellipse(cr, {middle, 768}, radius, radius * 0.13);
  stroke(cr, gold.body.withAlpha(0.8), 2);
  floorShadow(cr, rock.body.withAlpha(0.45));
  balustrade(cr, marble);
  bothWalls(cr, [cr](int seed) {
    columnWall(cr, marble, gold, {rgb(0x8fc4c8), rgb(0x5f9bb0), rgb(0x4c7c9e)});
    foliage(cr, {-92, 764}, {34, 20}, turf, seed);
  });
}

}  // namespace art::stages
