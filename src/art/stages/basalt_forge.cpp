#include <array>
#include <cmath>

#include "art/stages/scenery.h"
#include "art/stages/stages.h"

namespace art::stages {
namespace {

constexpr Colour air = rgb(0x9c4a44);
constexpr Tones basalt{rgb(0x75586a), rgb(0x4e3e54), rgb(0x332b42)};
constexpr Tones brick{rgb(0x96625c), rgb(0x6c4650), rgb(0x472f42)};
constexpr Tones iron{rgb(0x8a7888), rgb(0x564c64), rgb(0x38324a)};
constexpr Tones lava{rgb(0xffe49a), rgb(0xf7a04c), rgb(0xd8603c)};
constexpr Tones smoke{rgb(0x8c4c4c), rgb(0x5a3546), rgb(0x43293e)};

void prism(cairo_t* cr, Vec2 foot, Vec2 size, const Tones& tones) {
  tower(cr, foot, size, size.x, tones);
  const Placed placed(cr, {foot.x, foot.y - size.y}, size.x);
  polygon(cr, {{-0.5, 0}, {-0.2, -0.13}, {0.25, -0.13}, {0.5, 0}, {0.2, 0.13}, {-0.25, 0.13}});
  fill(cr, mix(tones.light, lava.shade, 0.2));
}

/// Low in the middle of the scene and high at its sides.
void colonnade(cairo_t* cr, double footY, double width, double rise, double haze, int seed) {
  Scatter scatter(seed);
  for (double x = scene.left; x < scene.right + width; x += width - 0.5) {
    const double out = std::min(std::abs(x - middle) / 380, 1.3);
    prism(cr, {x, footY}, {width, 12 + rise * out * out + scatter(0, 34)}, hazed(basalt, air, haze));
  }
}

/// Pours from a spout in a stack of masonry.
void lavaFall(cairo_t* cr, double x) {
  const Placed placed(cr, {x, 716});
  const Tones wall = hazed(brick, air, 0.25);
  masonry(cr, {-33, -118, 33, 0}, {22, 12}, wall, 30);
  slab(cr, {-39, -126, 39, -116}, iron);
  arch(cr, {0, -78}, {30, 28});
  fillOutlined(cr, lava.shade, 4, iron.body);
  glow(cr, {0, -20}, 70, lava.body.withAlpha(0.35));
  polygon(cr, {{-13, -90}, {13, -90}, {11, -40}, {14, -8}, {26, 0}, {-26, 0}, {-14, -8}, {-11, -40}});
  fill(cr, lava.body);
  for (const Vec2 streak : {Vec2{-6, -66}, {1, -34}, {6, -70}, {-7, -18}}) ellipse(cr, streak, 1.5, 17);
  fill(cr, lava.light);
}

void furnace(cairo_t* cr) {
  const Placed placed(cr, {middle, 716});
  const Tones wall = hazed(brick, air, 0.15);
  for (const double x : {-74.0, 74.0}) {
    tower(cr, {x, -90}, {36, 135}, 26, wall);
    for (const double y : {-228.0, -180.0}) slab(cr, {x - 18, y, x + 18, y + 8}, iron);
    glow(cr, {x, -234}, 28, lava.body.withAlpha(0.6));
  }
  tower(cr, {0, -130}, {120, 70}, 56, wall);
  tower(cr, {0, -198}, {56, 130}, 46, wall);
  for (const double y : {-334.0, -270.0, -204.0}) slab(cr, {-32, y, 32, y + 10}, iron);
  masonry(cr, {-108, -126, 108, 0}, {27, 14}, wall, 31);
  slab(cr, {-118, -137, 118, -124}, iron);
  for (int rivet = -108; rivet <= 108; rivet += 18) circle(cr, {1.0 * rivet, -130.5}, 1.8);
  fill(cr, iron.light);
  circle(cr, {0, -165}, 14);
  fillOutlined(cr, lava.body, 4, iron.shade);
  arch(cr, {}, {116, 108});
  fillOutlined(cr, lava.shade, 9, iron.body);
  arch(cr, {}, {94, 90});
  fill(cr, lava.body);
  arch(cr, {}, {62, 62});
  fill(cr, lava.light);
  glow(cr, {0, -40}, 150, lava.body.withAlpha(0.35));
  // The anvil, against the fire.
  polygon(
      cr,
      {{-26, 0}, {-10, -12}, {-10, -24}, {-24, -30}, {-46, -42}, {32, -42}, {30, -31}, {11, -24}, {11, -12}, {27, 0}});
  fill(cr, basalt.shade);
}

void chain(cairo_t* cr, Vec2 from, Vec2 to, double depth) {
  const Saved saved(cr);
  sag(cr, from, to, depth);
  stroke(cr, basalt.shade, 2);
  constexpr double link = 4;
  cairo_set_dash(cr, std::array{link, 2.2 * link}.data(), 2, 0);
  sag(cr, from, to, depth);
  stroke(cr, basalt.shade, 6);
}

}  // namespace

void paintBasaltForge(cairo_t* cr) {
  sky(cr, {{0, rgb(0x241a30)}, {0.4, rgb(0x532c40)}, {0.7, air}, {0.92, rgb(0xe48a52)}});
  cloud(cr, {700, 470}, {460, 170}, smoke, 32);
  cloud(cr, {1210, 440}, {480, 160}, smoke, 33);
  wisps(cr, {scene.left, 430, scene.right, 580}, 20, smoke.body.withAlpha(0.55), 34);
  range(cr, 700, {330, 170}, hazed(basalt, air, 0.68), 35);
  mist(cr, 590, 700, rgb(0xdc7c4c, 0.7));
  colonnade(cr, 712, 20, 150, 0.5, 36);
  colonnade(cr, 716, 30, 0, 0.2, 37);
  furnace(cr);
  for (const double x : {middle - 236, middle + 236}) lavaFall(cr, x);
  chain(cr, {590, 420}, {870, 535}, 44);
  chain(cr, {1018, 535}, {1298, 420}, 44);
  slab(cr, {scene.left, 714, scene.right, floorBack + 4}, lava, 0);
  wisps(cr, {scene.left, 723, scene.right, 731}, 14, lava.shade.withAlpha(0.6), 38);

  paving(cr, 46, 4, basalt, mix(lava.shade, basalt.body, 0.45), 39);
  floorShadow(cr, lava.body.withAlpha(0.3));
  bothWalls(cr, [cr](int seed) {
    Scatter scatter(seed);
    for (const double height : {490.0, 290.0, 90.0}) {
      for (int i = 6; i >= 0; --i) {
        const Tones tones = hazed(basalt, air, height / 2400);
        prism(cr, {-24 - 47.0 * i, 786 - height / 60}, {48, height + scatter(-50, 40)}, tones);
      }
    }
  });
  motes(cr, {scene.left, 330, scene.right, 740}, 150, 1.7, rgb(0xffc070), 40);
}

}  // namespace art::stages
