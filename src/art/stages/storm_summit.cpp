#include <array>
#include <cmath>

#include "art/stages/scenery.h"
#include "art/stages/stages.h"

namespace art::stages {
namespace {

constexpr Colour air = rgb(0x62789a);
constexpr Colour charge = rgb(0xb8f0ff);
constexpr Vec2 eye{middle, 500};
constexpr Tones rock{rgb(0x8088a8), rgb(0x585e80), rgb(0x3c4062)};
constexpr Tones flagstone{rgb(0x8c94b0), rgb(0x686e90), rgb(0x464a6c)};
constexpr Tones thunderhead{rgb(0x8094b4), rgb(0x4e5a84), rgb(0x363c64)};

/// Rings of cloud that grow paler toward the storm's eye.
void vortex(cairo_t* cr) {
  Scatter scatter(91);
  constexpr int rings = 7;
  for (int ring = rings; ring > 0; --ring) {
    const double radius = 22 + 16 * ring + 9.5 * ring * ring;
    const Vec2 centre = eye + Vec2{10 * std::sin(ring * 1.7), -5.0 * ring};
    const int puffs = 14 + 5 * ring;
    ellipse(cr, centre, radius, radius * 0.4);
    for (int i = 0; i < puffs; ++i) {
      const Vec2 edge = engine::rotated({radius, 0}, 360.0 * i / puffs);
      const double size = radius / puffs * scatter(3, 5.4);
      ellipse(cr, centre + Vec2{edge.x, edge.y * 0.4}, size, size * 0.55);
    }
    fill(cr, mix(rgb(0xc4e0ec), rgb(0x303860), std::pow((ring - 1.0) / (rings - 1), 0.62)));
  }
}

void lightning(cairo_t* cr, Vec2 from, Vec2 to, double width, int seed) {
  Scatter scatter(seed);
  std::array<Vec2, 10> bolt{from};
  for (std::size_t i = 1; i < bolt.size(); ++i) {
    bolt[i] = mix(from, to, static_cast<double>(i) / (bolt.size() - 1)) + scatter.within({-5, -2, 5, 2}) * width;
  }
  for (const double spread : {6.0, 2.8, 1.0}) {
    polyline(cr, bolt);
    stroke(cr, spread > 1 ? charge.withAlpha(0.5 / spread) : white, width * spread);
  }
  if (width > 1.5)
    lightning(cr, bolt[3], bolt[7] + Vec2{scatter(30, 60) * (seed % 2 == 0 ? 1 : -1), 0}, width / 2, seed + 1);
}

void menhir(cairo_t* cr, Vec2 foot, Vec2 size, double haze, int seed) {
  Scatter scatter(seed);
  boulder(cr, foot, size, hazed(rock, air, haze), seed);
  const double rune = size.x * 0.13;
  for (double y = foot.y - size.y * 0.62; y < foot.y - size.y * 0.15; y += rune * 3) {
    const Placed placed(cr, {foot.x - size.x * 0.12, y}, rune);
    polyline(cr, {{0, -1}, {0, 1}});
    polyline(cr, {{-0.8, scatter(-1, 1)}, {0, scatter(-1, 0.5)}, {0.8, scatter(-1, 1)}});
    stroke(cr, charge.withAlpha(0.8 - haze), 0.28);
  }
}

void stoneGate(cairo_t* cr) {
  glow(cr, {middle, 660}, 90, charge.withAlpha(0.45));
  for (const double side : {-1.0, 1.0}) menhir(cr, {middle + side * 54, floorBack}, {46, 140}, 0.14, side < 0 ? 3 : 8);
  boulder(cr, {middle, 612}, {184, 32}, hazed(rock, air, 0.1), 5);
  const Placed placed(cr, {middle, 664});
  tower(cr, {}, {22, 22}, 0, {white, charge, rgb(0x70b4e0)});
  tower(cr, {0, 22}, {0, 22.3}, 22, {charge, rgb(0x70b4e0), rgb(0x5088c8)});
}

void rain(cairo_t* cr) {
  Scatter scatter(92);
  for (int i = 0; i < 260; ++i) {
    const Vec2 at = scatter.within(scene);
    polyline(cr, {at, at + Vec2{-0.35, 1} * scatter(10, 26)});
    stroke(cr, charge.withAlpha(scatter(0.08, 0.22)), 0.7);
  }
}

}  // namespace

void paintStormSummit(cairo_t* cr) {
  sky(cr, {{0, rgb(0x1c2040)}, {0.5, rgb(0x2c3458)}, {0.76, air}, {0.92, rgb(0xa4b4c0)}});
  vortex(cr);
  mist(cr, 560, 690, rgb(0xb4ccd4, 0.85));
  lightning(cr, {800, 490}, {742, 670}, 2, 93);
  lightning(cr, {1120, 480}, {1190, 660}, 2.4, 96);
  lightning(cr, {700, 320}, {650, 440}, 1.6, 98);
  range(cr, 710, {170, 120}, hazed(rock, air, 0.6), 94, hazed(flagstone, white, 0.5), 0.3);
  cloudBank(cr, 690, 20, hazed(thunderhead, rgb(0xa4b4c0), 0.45), 95);
  for (const Box& drift :
       {Box{690, 560, 730, 0}, {830, 592, 852, 0}, {1062, 575, 1096, 0}, {1195, 470, 1250, 0}, {740, 400, 790, 0}}) {
    const Tones tones = hazed(rock, air, 0.25);
    island(cr, {drift.centre().x, drift.top}, drift.width() / 2, tones, tones, static_cast<int>(drift.left));
  }
  cloudBank(cr, 720, 28, thunderhead, 97);
  stoneGate(cr);

  paving(cr, 72, 4, flagstone, flagstone.shade, 99);
  for (const double radius : {200.0, 184.0}) ellipse(cr, {middle, 768}, radius, radius * 0.13);
  stroke(cr, charge.withAlpha(0.4), 1.6);
  floorShadow(cr, ink.withAlpha(0.35));
  Scatter scatter(100);
  for (double x = scene.left; x < scene.right; x += 31) {
    boulder(cr, {x, floorBack + 3}, {scatter(24, 50), scatter(7, 19)}, rock, static_cast<int>(x));
  }
  for (const double across : {-270.0, -170.0, 175.0, 262.0}) {
    menhir(cr, {middle + across, floorBack + 4}, {36, scatter(70, 104)}, 0.08, static_cast<int>(across));
  }
  bothWalls(cr, [cr](int seed) {
    menhir(cr, {-240, 776}, {130, 330}, 0.2, seed + 5);
    menhir(cr, {-140, 780}, {110, 420}, 0.1, seed + 9);
    menhir(cr, {-45, 784}, {92, 520}, 0, seed);
  });
  rain(cr);
}

}  // namespace art::stages
