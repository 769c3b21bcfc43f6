#include "art/stages/scenery.h"
#include "art/stages/stages.h"

namespace art::stages {
namespace {

constexpr Colour air = rgb(0xf2d2ac);
constexpr Tones maple{rgb(0xf5a35c), rgb(0xd96c4a), rgb(0xa4484c)};
constexpr Tones ginkgo{rgb(0xfce08a), rgb(0xe8b45c), rgb(0xbc844e)};
constexpr Tones lacquer{rgb(0xd9765c), rgb(0xb04e48), rgb(0x7c3a46)};
constexpr Tones slate{rgb(0x86a0a0), rgb(0x587480), rgb(0x405468)};
constexpr Tones granite{rgb(0xd8c8b4), rgb(0xb0a098), rgb(0x82767e)};
constexpr Colour bark = rgb(0x604452);
constexpr Colour paper = rgb(0xffeec4);

/// With eaves that curl up at their ends.
void roof(cairo_t* cr, double eavesY, double half, double height, const Tones& tones) {
  const Placed placed(cr, {0, eavesY}, Vec2{half, height});
  const auto sheet = [&](double drop, Colour colour) {
    cairo_move_to(cr, -1, -0.36);
    cairo_curve_to(cr, -0.7, -0.3, -0.5, -0.6, -0.38, -1);
    cairo_line_to(cr, 0.38, -1);
    cairo_curve_to(cr, 0.5, -0.6, 0.7, -0.3, 1, -0.36);
    cairo_curve_to(cr, 0.8, drop, 0.6, drop, 0, drop);
    cairo_curve_to(cr, -0.6, drop, -0.8, drop, -1, -0.36);
    fill(cr, colour);
  };
  sheet(0.2, tones.shade);
  sheet(0, tones.body);
  for (int rib = -6; rib <= 6; ++rib) curve(cr, {{rib * 0.055, -0.95}, {rib * 0.08, -0.5}, {rib * 0.125, -0.14}});
  stroke(cr, tones.light.withAlpha(0.6), 0.016);
}

void shrine(cairo_t* cr, Vec2 foot, double scale, double haze) {
  const Placed placed(cr, foot, scale);
  const Tones timber = hazed(lacquer, air, haze);
  for (int step = 0; step < 3; ++step) {
    slab(cr, {-110 + 9.0 * step, -8.0 * (step + 1), 110 - 9.0 * step, -8.0 * step}, hazed(granite, air, haze));
  }
  double floor = -24;
  for (const double half : {76.0, 56.0, 38.0}) {
    const double height = 12 + half * 0.5;
    rectangle(cr, {-half, floor - height, half, floor});
    fill(cr, mix(paper, air, haze));
    for (double x = -half; x < half; x += half / 12) polyline(cr, {{x, floor}, {x, floor - height}});
    stroke(cr, timber.light.withAlpha(0.5), 0.7);
    for (const double post : {-1.0, -0.36, 0.36, 1.0}) tower(cr, {post * half, floor}, {7, height}, 7, timber);
    slab(cr, {-half - 6, floor - height, half + 6, floor - height + 11}, timber);
    slab(cr, {-half - 8, floor - 9, half + 8, floor - 6}, timber);
    roof(cr, floor - height, half * 1.55, 28, hazed(slate, air, haze));
    floor -= height + 23;
  }
  tower(cr, {0, floor - 8}, {9, 38}, 0, hazed(ginkgo, air, haze));
}

void stoneLantern(cairo_t* cr, Vec2 foot) {
  const Placed placed(cr, foot);
  tower(cr, {}, {24, 7}, 18, granite);
  tower(cr, {0, -7}, {10, 24}, 9, granite);
  slab(cr, {-12, -36, 12, -30}, granite);
  tower(cr, {0, -36}, {17, 15}, 17, granite);
  rectangle(cr, {-5, -48, 4, -39}, 1);
  fill(cr, paper);
  roof(cr, -51, 19, 11, granite);
  dome(cr, {0, -62}, {4, 7}, granite);
  glow(cr, {0, -43}, 22, paper.withAlpha(0.5));
}

void leaves(cairo_t* cr, const Box& area, int count, double tilt, int seed) {
  Scatter scatter(seed);
  for (int i = 0; i < count; ++i) {
    const Vec2 at = scatter.within(area);
    const double length = scatter(2, 4.2);
    ellipse(cr, at, length, length * 0.4, scatter(-tilt, tilt));
    fill(cr, i % 3 == 0 ? ginkgo.body : i % 3 == 1 ? maple.body : maple.light);
  }
}

void gate(cairo_t* cr, int seed) {
  tree(cr, {-150, 756}, 330, maple, bark, seed);
  for (const double x : {-24.0, -230.0}) {
    tower(cr, {x, 782}, {46, 440}, 40, lacquer);
    tower(cr, {x, 784}, {54, 44}, 49, slate);
    slab(cr, {x - 26, 734, x + 26, 741}, ginkgo);
  }
  slab(cr, {-290, 396, 26, 416}, lacquer);
  slab(cr, {-290, 344, 34, 362}, lacquer);
  polyline(cr, {{-126, 416}, {-126, 520}});
  stroke(cr, bark, 1.5);
  for (const double y : {452.0, 502.0}) {
    ellipse(cr, {-126, y}, 16, 20);
    fillOutlined(cr, paper, 1.2, ginkgo.shade);
    for (const double cap : {-22.0, 18.0}) slab(cr, {-134, y + cap, -118, y + cap + 4}, lacquer);
  }
  const Placed top(cr, {-127, 0});
  roof(cr, 342, 205, 46, slate);
}

}  // namespace

void paintAutumnShrine(cairo_t* cr) {
  constexpr Vec2 lowSun{770, 520};
  sky(cr, {{0, rgb(0x7fa4bc)}, {0.36, rgb(0xc4c8bc)}, {0.62, air}, {0.85, rgb(0xfce8bc)}});
  sun(cr, lowSun, 34, rgb(0xfff8e0));
  wisps(cr, {scene.left, 290, scene.right, 570}, 20, rgb(0xfff4dc, 0.5), 61);
  cloud(cr, {1120, 410}, {260, 60}, {rgb(0xfff8e4), rgb(0xf4e0c4), rgb(0xd8c4b8)}, 62);
  range(cr, 690, {210, 190}, hazed(slate, air, 0.74), 63);
  mist(cr, 540, 660, air.withAlpha(0.9));
  range(cr, 720, {250, 130}, hazed(slate, air, 0.52), 64);
  shrine(cr, {1168, 646}, 0.3, 0.55);
  mist(cr, 620, 700, air.withAlpha(0.85));
  birds(cr, {800, 450, 900, 520}, 6, rgb(0x8a7880), 65);
  Scatter scatter(66);
  for (const double haze : {0.52, 0.3}) {
    for (double x = scene.left; x < scene.right; x += 46) {
      const Tones& crown = scatter(0, 1) < 0.55 ? maple : ginkgo;
      foliage(cr, {x, 732 - haze * 100 + scatter(-12, 8)}, {38, 28}, hazed(crown, air, haze), static_cast<int>(x));
    }
  }
  masonry(cr, {scene.left, floorBack - 14, scene.right, floorBack}, {26, 7}, hazed(granite, air, 0.1), 67);
  tree(cr, {700, floorBack}, 185, hazed(maple, air, 0.12), bark, 68);
  tree(cr, {1215, floorBack}, 170, hazed(ginkgo, air, 0.1), bark, 69);
  shrine(cr, {middle + 20, floorBack}, 1, 0.16);

  paving(cr, 56, 5, granite, granite.shade, 70);
  floorShadow(cr, bark.withAlpha(0.3));
  for (const double x : {806.0, 1122.0}) stoneLantern(cr, {x, floorBack + 5});
  leaves(cr, {scene.left, floorBack + 2, scene.right, floorFront}, 300, 0.3, 71);
  bothWalls(cr, [cr](int seed) { gate(cr, seed); });
  leaves(cr, {scene.left, 330, scene.right, floorBack}, 80, 1.5, 72);
}

}  // namespace art::stages
