#include <cmath>

#include "art/stages/scenery.h"
#include "art/stages/stages.h"

namespace art::stages {
namespace {

constexpr Colour air = rgb(0x9cc4dc);
constexpr Tones snow{rgb(0xf4fbff), rgb(0xd2e6f6), rgb(0xa4c0e4)};
constexpr Tones rock{rgb(0x8aa4cc), rgb(0x7088b8), rgb(0x566aa2)};
constexpr Tones ice{rgb(0xd4f2f8), rgb(0x94cae4), rgb(0x6498cc)};
constexpr Tones firs{rgb(0xdceefa), rgb(0x55899e), rgb(0x406a8e)};

void aurora(cairo_t* cr, double y, double phase, Colour colour) {
  for (double x = scene.left; x < scene.right; x += 4) {
    const double hem = y + 34 * std::sin(x / 130 + phase) + 12 * std::sin(x / 47 + 2 * phase);
    const double height = 85 + 30 * std::sin(x / 61 + phase) + 22 * noise(static_cast<int>(x));
    const Colour glowing = colour.withAlpha(colour.alpha * (0.7 + 0.3 * std::sin(x / 83 + 3 * phase)));
    setLinear(cr, {0, hem}, {0, hem - height}, {{0, colour.withAlpha(0)}, {0.08, glowing}, {1, rgb(0xa890f0, 0)}});
    rectangle(cr, {x, std::round(hem - height), x + 4, std::round(hem)});
    cairo_fill(cr);
  }
}

void icicles(cairo_t* cr, Vec2 from, double width, double length, Colour colour) {
  Scatter scatter(static_cast<int>(from.x));
  for (double x = from.x; x < from.x + width; x += 7) {
    polygon(cr, {{x, from.y}, {x + 3.5, from.y + length * scatter(0.2, 1)}, {x + 7, from.y}});
  }
  fill(cr, colour);
}

/// The far span of the same bridge.
void viaduct(cairo_t* cr) {
  constexpr double deck = 640;
  constexpr double span = 112;
  const Tones tones = hazed(ice, air, 0.3);
  const Saved saved(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  for (const double inset : {0.0, 7.0}) {
    rectangle(cr, {scene.left, deck, scene.right, floorBack});
    for (double x = middle - 6 * span; x < scene.right + span; x += span) {
      arch(cr, {x + inset * 0.5, floorBack}, {80 + inset, 72 + inset * 0.5});
    }
    fill(cr, inset == 0 ? tones.shade : tones.body);
  }
  icicles(cr, {scene.left, deck + 3}, scene.width(), 15, tones.light);
  slab(cr, {scene.left, deck - 3, scene.right, deck + 4}, hazed(snow, air, 0.2));
  for (double x = middle - 5.5 * span; x < scene.right; x += span) tower(cr, {x, deck - 2}, {11, 26}, 0, tones);
}

void crystals(cairo_t* cr, Vec2 foot, double height) {
  for (const double lean : {-0.6, 0.55, -0.25, 0.12}) {
    const Placed placed(cr, foot + Vec2{lean * height * 0.25, 0}, height * (1.1 - std::abs(lean)));
    cairo_rotate(cr, lean);
    tower(cr, {}, {0.16, 0.76}, 0.24, ice);
    tower(cr, {0, -0.75}, {0.24, 0.25}, 0, {white, ice.light, ice.body});
  }
  dome(cr, foot + Vec2{0, 4}, {height * 0.45, height * 0.12}, snow);
}

void iceFloor(cairo_t* cr) {
  Scatter scatter(51);
  paving(cr, 120, 3, ice, ice.light, 52);
  for (int i = 0; i < 22; ++i) {
    const double across = scatter(-640, 580);
    const double width = scatter(4, 22);
    polygon(cr, {onFloor(across, 734), onFloor(across + width, 734), onFloor(across + width - 50, 801),
                 onFloor(across - 50, 801)});
  }
  fill(cr, white.withAlpha(0.16));
  floorShadow(cr, rock.body.withAlpha(0.4));
  icicles(cr, {scene.left, floorFront + 10}, scene.width(), 40, ice.light);
  for (double x = scene.left; x < scene.right + 40; x += 44) {
    ellipse(cr, {x + 3, floorBack + 2}, scatter(30, 46), scatter(5, 10));
    fill(cr, snow.shade);
    ellipse(cr, {x, floorBack - 1}, scatter(28, 42), scatter(5, 10));
    ellipse(cr, {x, floorFront + 2}, scatter(26, 40), scatter(3, 8));
    fill(cr, snow.light);
  }
}

}  // namespace

void paintGlacierBridge(cairo_t* cr) {
  sky(cr, {{0, rgb(0x1f3468)}, {0.42, rgb(0x3f6ca4)}, {0.72, air}, {0.9, rgb(0xf0dce4)}});
  motes(cr, {scene.left, scene.top, scene.right, 520}, 170, 1.2, white, 53);
  aurora(cr, 400, 0.6, rgb(0x8ce8f0, 0.4));
  aurora(cr, 505, 2.4, rgb(0x9cf8c8, 0.55));
  range(cr, 690, {300, 150}, hazed(rock, air, 0.55), 54, hazed(snow, air, 0.4), 0.45);
  peak(cr, {1010, 720}, {420, 232}, hazed(rock, air, 0.2), 58, snow, 0.45);
  peak(cr, {745, 720}, {320, 165}, hazed(rock, air, 0.25), 56, snow, 0.4);
  mist(cr, 610, 700, rgb(0xdceaf6, 0.85));
  viaduct(cr);
  cloudBank(cr, 712, 18, hazed(snow, air, 0.25), 57);
  Scatter scatter(58);
  for (int i = 0; i < 26; ++i) {
    const double x = middle + (i % 2 == 0 ? 1 : -1) * scatter(200, 620);
    pine(cr, {x, floorBack}, scatter(46, 92), hazed(firs, air, 0.4 - i * 0.014));
  }
  iceFloor(cr);
  crystals(cr, {790, floorBack}, 44);
  crystals(cr, {1120, floorBack}, 58);
  bothWalls(cr, [cr](int seed) {
    cliffWall(cr, {snow.light, ice.body, ice.shade}, seed + 50);
    crystals(cr, {-70, 784}, 96);
  });
  motes(cr, scene, 260, 1.8, white.withAlpha(0.9), 59);
}

}  // namespace art::stages
