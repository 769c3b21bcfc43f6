/*
 * Paints the scene from the sky forward to the side walls, so later calls hide earlier ones.
 * Distant things are blended towards the air colour by a haze amount, and cloud banks between the
 * layers cover the feet of what stands behind them. Buildings use local coordinates, with the
 * ground at y 0 and heights negative, and a placement puts them into the scene. Some helpers just
 * add to the current path, so one fill or stroke finishes a whole group.
 */
#include "art/stages/painters.h"

namespace art::stages {
namespace {

// A marble terrace above the clouds, at dawn.

constexpr Vec2 sunPlace{1096, 628};
constexpr Colour air = rgb(0xf2c0b8);
constexpr Colour sunlight = rgb(0xfff4d2);
constexpr Colour shadow = rgb(0x6a5590, 0.28);
constexpr Tones cloud{rgb(0xffe9d2), rgb(0xf2bfbc), rgb(0xd3a6c2)};
constexpr Tones marble{rgb(0xfdebd6), rgb(0xdfc3bf), rgb(0xac93b0)};
constexpr Tones rock{rgb(0xe8b5a6), rgb(0xa885a3), rgb(0x7d6a98)};
constexpr Tones green{rgb(0xc9d9a0), rgb(0x86b09a), rgb(0x5f8790)};
constexpr Tones gold{rgb(0xffe9b0), rgb(0xe9b87e), rgb(0xbb8a7e)};
constexpr Tones cloth{rgb(0x83a5d2), rgb(0x6885bd), rgb(0x5468a3)};

void rotunda(cairo_t* cr, const Spot& spot) {
  const AtSpot placed(cr, spot);
  const Tones stone = hazed(marble, air, spot.haze);
  rectangle(cr, {-25, -40, 25, 0});
  fill(cr, mix(rock.shade, air, spot.haze + 0.1));
  // The gaps shrink from 12 in the middle to 9 at the ends, which makes the row look as if it
  // curves away. The base and the ring above follow, to cover the ends of the columns.
  for (const double x : {-26.0, -17.0, -6.0, 6.0, 17.0, 26.0}) turned(cr, {x, 0}, {{2.8, 0}, {2.3, 40}}, stone);
  turned(cr, {}, {{36, 0}, {36, 3}, {32, 3}, {32, 7}}, stone);
  turned(cr, {0, -38}, {{29, 0}, {29, 5}, {33, 7}, {33, 9}, {25, 10}, {25, 14}}, stone);
  // The ring below starts 38 up and is 14 tall, so the dome rests at 52. Its radius of 24 reaches
  // 76, and the finial starts at 75 to leave no gap.
  dome(cr, {0, -52}, 24, hazed(gold, air, spot.haze));
  turned(cr, {0, -75}, {{4, 0}, {3, 6}, {1, 8}, {0, 22}}, hazed(gold, air, spot.haze));
}

void minaret(cairo_t* cr, Vec2 foot, double height) {
  const Tones stone = hazed(marble, air, 0.15);
  turned(cr, foot, {{7, 0}, {5.5, height - 20}, {9, height - 16}, {9, height - 13}, {5, height - 13}, {5, height}},
         stone);
  turned(cr, foot - Vec2{0, height}, {{5, 0}, {7.5, 5}, {5, 10}, {1, 15}, {0, 24}}, gold);
  for (const double up : {height - 11, height - 36}) archway(cr, foot - Vec2{0, up}, 1.7, 8);
  fill(cr, rock.body);
}

void palace(cairo_t* cr) {
  const Placed placed(cr, {906, 586}, 1.0);
  island(cr, hazed(rock, air, 0.2), hazed(green, air, 0.15), 4);
  cascade(cr, {52, 4, 63, 120}, {white, rgb(0xe6e4f6), cloud.light}, 0);
  minaret(cr, {-48, 0}, 70);
  minaret(cr, {44, 0}, 56);
  rotunda(cr, {{-4, -20}, 0.86, 0.12});
  // The front comes after the minarets and the rotunda, so it covers their lower parts and the
  // rotunda seems to stand on its roof.
  block(cr, {-60, -21, 56, -1}, hazed(marble, air, 0.15));
  block(cr, {-63, -24, 59, -20}, marble);
  for (const double x : steps(-51, 52, 12.2)) archway(cr, {x, -2}, 3.6, 14);
  fill(cr, mix(rock.body, air, 0.1));
  for (const double x : {-88.0, -78.0, -69.0, 68.0, 78.0}) {
    conifer(cr, {x, 0}, 24 + 16 * noise(static_cast<int>(x)), hazed(green, air, 0.15));
  }
  for (const double x : {-62.0, -34.0, 30.0, 86.0}) foliage(cr, {x, -2}, 9, green, static_cast<int>(x));
}

void farIslands(cairo_t* cr) {
  for (const Spot& spot : {Spot{{760, 572}, 0.2, 0.68}, Spot{{668, 556}, 0.26, 0.6}, Spot{{1206, 566}, -0.46, 0.45},
                           Spot{{1060, 380}, -0.6, 0.38}, Spot{{740, 340}, 0.36, 0.5}, Spot{{420, 560}, 0.6, 0.4},
                           Spot{{1450, 590}, -0.5, 0.45}}) {
    const AtSpot placed(cr, spot);
    const Tones leaves = hazed(green, air, spot.haze);
    // The x of the spot serves as the seed, and it differs between these islands. The rotunda and
    // trees are placed inside the spot and shrink with it: 0.95 in a spot of 0.2 comes out at
    // 0.19.
    island(cr, hazed(rock, air, spot.haze), leaves, static_cast<int>(spot.at.x));
    rotunda(cr, {{14, 0}, 0.95, spot.haze});
    for (const double x : {-66.0, -44.0, 70.0}) conifer(cr, {x, 0}, 58 + x * 0.2, leaves);
  }
}

void column(cairo_t* cr, double x) {
  constexpr double height = 410;
  turned(cr, {x, 0}, {{27, 0}, {26, 200}, {23, height}}, marble);
  // The 26 and 23 follow the taper of the shaft. The flutes end 386 up, just under the capital,
  // which starts at 390.
  for (const double flute : {-0.8, -0.55, -0.15, 0.25, 0.66})
    line(cr, {x + flute * 26, -40}, {x + flute * 23, 24 - height});
  stroke(cr, marble.shade.withAlpha(0.55), 1.4);
  turned(cr, {x, -16}, {{30, 0}, {32, 4}, {30, 8}, {28, 9}, {30, 13}, {27, 17}}, marble);
  turned(cr, {x, -34}, {{27.5, 0}, {27.5, 4}}, gold);
  block(cr, {x - 33, -16, x + 33, 5}, marble);
  turned(cr, {x, 20 - height}, {{25, 0}, {24, 4}, {28, 13}, {35, 20}}, gold);
  block(cr, {x - 37, -height - 9, x + 37, -height}, marble);
}

void colonnade(cairo_t* cr, int seed) {
  for (const double x : {-30.0, -210.0}) {
    const Placed placed(cr, {x + 30, 0});
    wallShadow(cr, 62, shadow);
    column(cr, -30);
    foliage(cr, {-62, -6}, 22, green, seed++);
  }
  masonry(cr, {-320, -452, 4, -419}, {64, 16.5}, marble);
  block(cr, {-320, -463, 16, -452}, marble);
  banner(cr, {-46, -384, -14, -150}, cloth, gold.light);
  canopy(cr, {-300, -470, 0, -462}, 22, green, seed);
  Scatter scatter(seed);
  // The seed has moved on by two in the loop above and keeps changing here, so no two vines of a
  // wall share one.
  for (const double x : steps(-296, 10, 25)) vine(cr, {x, -456}, scatter.between(30, 150), green, seed++);
}

void terrace(cairo_t* cr) {
  paving(cr, 74, 0, hazed(marble, marble.shade, 0.12), marble.shade);
  floorRing(cr, 215);
  fill(cr, cloth.light.withAlpha(0.35));
  floorStar(cr, 190, 12, gold.light.withAlpha(0.8));
  for (const double radius : {215.0, 232.0, 60.0}) floorRing(cr, radius);
  stroke(cr, gold.body, 1.4);
  // The light takes its x from the sun in the sky, so the two stay in line if the sun is moved. It
  // falls over the inlaid rings and star, which must therefore be painted before it.
  lightFloor(cr, sunPlace.x, sunlight.withAlpha(0.22), shadow);
  balustrade(cr, 28, 12.5, hazed(marble, marble.shade, 0.2));
  footing(cr, marble);
}

}  // namespace

void paintCloudTerrace(cairo_t* cr) {
  sky(cr, 660, {{0, rgb(0x6672b4)}, {0.42, rgb(0xa59bce)}, {0.72, rgb(0xf0b4b8)}, {1, rgb(0xffe0b2)}});
  lightShafts(cr, sunPlace, 10, 175, sunlight.withAlpha(0.07));
  sun(cr, sunPlace, 36, sunlight);
  wisps(cr, {300, 280, 1500, 520}, 13, cloud.light.withAlpha(0.35), 2);
  cumulus(cr, {430, 490, 850, 664}, hazed(cloud, air, 0.35), 1);
  {
    // The scale of -1 mirrors the cloud, and the enclosing block ends that placement before the
    // next layer.
    const AtSpot mirrored(cr, {{1340, 664}, -1});
    cumulus(cr, {-220, -190, 220, 0}, hazed(cloud, air, 0.3), 5);
  }
  cloudBank(cr, 672, 22, hazed(cloud, sunlight, 0.4), 1);
  farIslands(cr);
  cloudBank(cr, 704, 32, hazed(cloud, sunlight, 0.15), 2);
  palace(cr);
  birds(cr, {1020, 530, 1140, 580}, 7, rock.body);
  cloudBank(cr, 748, 44, cloud, 3);
  mist(cr, 660, 736, cloud.body.withAlpha(0.85));
  terrace(cr);
  atBothWalls(cr, colonnade);
}

}  // namespace art::stages
