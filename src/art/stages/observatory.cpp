/*
 * Paints a moonlit stage in layers, from the sky and stars through mountains and a domed building
 * to a patterned floor and two side towers. Paint order is depth order, and the building sits
 * between two cloud banks so that the nearer one hides the foot of its rock. The moon's position
 * sets both its disc and the light on the floor. Instruments and towers are built from the shared
 * shape helpers in local coordinates.
 */
#include "art/stages/painters.h"

namespace art::stages {
namespace {

// The astronomers' roof, under a full moon.

constexpr Vec2 moonPlace{1092, 572};
constexpr Colour air = rgb(0x5c68ac);
constexpr Colour moonlight = rgb(0xe6ecff);
constexpr Colour lamplight = rgb(0xffdc96);
constexpr Colour shadow = rgb(0x181a44, 0.34);
constexpr Tones cloud{rgb(0xa9b4e4), rgb(0x727ec0), rgb(0x5a64a8)};
constexpr Tones stone{rgb(0xa2aadc), rgb(0x666ca8), rgb(0x444880)};
constexpr Tones rock{rgb(0x8490cc), rgb(0x464c8c), rgb(0x343872)};
constexpr Tones copper{rgb(0xa8dcdc), rgb(0x5896ac), rgb(0x3c628e)};
constexpr Tones brass{rgb(0xf2dca2), rgb(0xb89c74), rgb(0x7a6868)};

void twinkle(cairo_t* cr, Vec2 at, double size) {
  lens(cr, at - Vec2{size, 0}, at + Vec2{size, 0}, size * 0.22);
  lens(cr, at - Vec2{0, size}, at + Vec2{0, size}, size * 0.22);
  circle(cr, at, size * 0.28);
  fill(cr, moonlight);
}

void constellation(cairo_t* cr, std::initializer_list<Vec2> stars) {
  polyline(cr, stars);
  stroke(cr, moonlight.withAlpha(0.25), 0.6);
  // Size depends on x alone, so a star listed twice to close a loop, such as {668, 478}, is
  // painted over itself at the same size.
  for (const Vec2 star : stars) twinkle(cr, star, 3 + 3 * noise(static_cast<int>(star.x)));
}

void heavens(cairo_t* cr) {
  {
    const Placed placed(cr, {900, 440});
    cairo_rotate(cr, -0.5);
    // Four faint shapes are nested, so the layers add up toward the centre line: one layer covers
    // 7 percent, all four about 25. The half-width is also the seed, which gives each layer its
    // own ragged edge.
    for (const double half : {84.0, 58.0, 36.0, 18.0}) {
      blob(cr, jagged({{-620, 0}, {-200, -half}, {200, -half}, {620, 0}, {200, half}, {-200, half}}, 50, 15,
                      static_cast<int>(half)));
      fill(cr, rgb(0xb8a0f0, 0.07));
    }
    specks(cr, {-480, -45, 480, 45}, 420, 0.8, moonlight);
  }
  // This is back in scene coordinates, so it must stay outside the braces that hold the shift and
  // tilt. Specks are seeded by their count, and 480 against 420 keeps the two star fields from
  // sharing a series.
  specks(cr, {scene.left, scene.top, scene.right, 630}, 480, 1.1, moonlight);
  constellation(cr, {{640, 500}, {668, 478}, {700, 490}, {716, 456}, {684, 440}, {668, 478}});
  constellation(cr, {{930, 560}, {950, 524}, {984, 512}, {992, 478}, {1030, 462}});
  constellation(cr, {{1080, 330}, {1120, 360}, {1170, 346}, {1196, 392}, {1140, 404}, {1120, 360}});
  constellation(cr, {{730, 330}, {770, 300}, {800, 338}, {846, 318}});
  lens(cr, {1250, 440}, {1170, 478}, 1.6);
  fill(cr, moonlight.withAlpha(0.7));
}

void moon(cairo_t* cr) {
  halo(cr, moonPlace, 150, moonlight.withAlpha(0.05));
  const Placed placed(cr, moonPlace);
  circle(cr, {}, 48);
  fill(cr, rgb(0xbcc4ee));
  // The brighter disc is off centre by about 4.3, and 43.5 + 4.3 = 47.8 still fits inside 48. The
  // darker rim is therefore almost 9 wide at the lower left and nearly gone at the upper right.
  circle(cr, {3.5, -2.5}, 43.5);
  fill(cr, rgb(0xdfe4fa));
  for (const Spot& crater : {Spot{{-16, -14}, 12}, Spot{{14, 16}, 9}, Spot{{20, -18}, 5}, Spot{{-14, 20}, 5},
                             Spot{{0, -30}, 4}, Spot{{31, 2}, 3.5}, Spot{{-4, -4}, 7}}) {
    circle(cr, crater.at, crater.scale);
  }
  fill(cr, rgb(0xc8cff2));
}

void telescope(cairo_t* cr, Vec2 pivot) {
  const Placed placed(cr, pivot);
  // One radian clockwise from upright. The mouth, 92 along the tube, ends up about 77 right of the
  // pivot and 50 above it.
  cairo_rotate(cr, 1.0);
  turned(cr, {}, {{7, 0}, {7, 42}, {9, 42}, {9, 74}, {11.5, 74}, {11.5, 92}}, brass);
  // A ring's x is its radius and its y the distance along the tube. The first two, at 40 and 72,
  // cover the steps in the tube at 42 and 74.
  for (const Vec2 ring : {Vec2{10, 40}, Vec2{12.5, 72}, Vec2{13, 90}})
    turned(cr, {0, -ring.y}, {{ring.x, 0}, {ring.x, 3}}, rock);
  ellipse(cr, {0, -93}, 11, 3);
  fill(cr, copper.light);
}

void domedTower(cairo_t* cr, Vec2 foot, double radius, double height) {
  turned(cr, foot, {{radius, 0}, {radius, height - 8}, {radius + 4, height - 5}, {radius + 4, height}}, stone);
  dome(cr, foot - Vec2{0, height}, radius, copper);
  // Below radius 34 the step grows so that windows stay about 10.4 apart at least. Radius 50 gives
  // five windows, and radius 18 gives three with a step of 0.64.
  for (const double across : steps(-0.68, 0.7, 0.34 * std::max(1.0, 34 / radius))) {
    archway(cr, foot + Vec2{across * radius * 0.9, 26 - height}, 2.8, 13);
  }
  fill(cr, lamplight);
}

void greatDome(cairo_t* cr) {
  const Placed placed(cr, {810, 632});
  crag(cr, {{-160, 100}, {-118, 40}, {-98, 0}, {92, 0}, {108, 44}, {160, 100}}, 18, rock, 5);
  domedTower(cr, {-70, 0}, 18, 66);
  turned(cr, {-70, -83}, {{2, 0}, {0, 18}}, brass);
  domedTower(cr, {68, 0}, 19, 36);
  domedTower(cr, {}, 50, 54);
  // Squeezing a half circle sideways about the foot of the dome gives curved ribs that still meet
  // at its top.
  for (const double width : {16.0, 35.0}) {
    const Placed onDome(cr, {0, -54}, Vec2{width / 50, 1});
    cairo_arc(cr, 0, 0, 50, pi, 0);
    stroke(cr, copper.shade.withAlpha(0.6), 1.4);
  }
  polygon(cr, {{4, -103}, {22, -99}, {36, -84}, {42, -58}, {20, -58}, {16, -84}});
  fill(cr, rock.shade);
  telescope(cr, {20, -70});
  masonry(cr, {-98, -12, 94, 4}, {15, 8}, stone);
  archway(cr, {0, 4}, 8, 24);
  fillOutlined(cr, lamplight, 2, stone.light);
  for (const double x : {-112.0, -102.0, 104.0}) conifer(cr, {x, 34}, 46, hazed(copper, rock.shade, 0.65));
}

void armillary(cairo_t* cr, Vec2 centre, double radius) {
  // The shape is drawn for radius 30 with its foot 52 below the centre, then scaled. A caller must
  // set the centre 52/30 of the radius above the ledge: radius 40 needs about 69, hence -173 over
  // a ledge at -104.
  const Placed placed(cr, centre, radius / 30);
  turned(cr, {0, 52}, {{15, 0}, {13, 4}, {4, 8}, {3, 16}, {7, 21}}, brass);
  glow(cr, {}, 28, lamplight.withAlpha(0.6));
  circle(cr, {}, 6);
  fill(cr, lamplight);
  for (const double tilt : {-0.45, 0.5, 1.9}) {
    ellipse(cr, {}, 29, 10, tilt);
    stroke(cr, toneAt(brass, tilt * 0.4), 1.7);
  }
  circle(cr, {}, 30);
  line(cr, {-15, 34}, {17, -39});
  stroke(cr, brass.body, 2.2);
}

void starChart(cairo_t* cr) {
  paving(cr, 62, 0, stone, stone.shade);
  floorRing(cr, 250);
  fill(cr, rock.body.withAlpha(0.75));
  floorStar(cr, 150, 8, brass.body.withAlpha(0.65));
  for (const double radius : {250.0, 228.0, 160.0}) floorRing(cr, radius);
  stroke(cr, brass.body, 1.1);
  specks(cr, {770, 754, 1120, 786}, 40, 1.2, brass.light);
  lightFloor(cr, moonPlace.x, moonlight.withAlpha(0.1), shadow);
  balustrade(cr, 24, 18.75, stone);
  footing(cr, stone);
}

void tower(cairo_t* cr, int seed) {
  wallShadow(cr, 80, shadow);
  masonry(cr, {-320, -96, -70, 0}, {34, 16}, hazed(stone, rock.body, 0.5));
  block(cr, {-324, -104, -70, -95}, stone);
  armillary(cr, {-180, -173}, 40);
  masonry(cr, {-76, -410, 0, 0}, {34, 18}, stone);
  rectangle(cr, {-76, -410, -50, 0});
  fill(cr, shadow);
  rectangle(cr, {-4, -410, 0, 0});
  fill(cr, stone.light.withAlpha(0.8));
  for (const double y : {-420.0, -200.0, -30.0}) block(cr, {-80, y, 3, y + 11}, stone);
  block(cr, {-83, -19, 4, 6}, stone);
  banner(cr, {-55, -380, -19, -226}, rock, brass.light);
  armillary(cr, {-38, -472}, 30);
  archway(cr, {-37, -104}, 14, 62);
  fillOutlined(cr, rock.shade, 3, stone.light);
  lantern(cr, {-37, -156}, brass, lamplight);
  vine(cr, {-72, -192}, 60 + seed * 0.3, hazed(copper, rock.body, 0.4), seed);
}

}  // namespace

void paintObservatory(cairo_t* cr) {
  sky(cr, 680, {{0, rgb(0x171a42)}, {0.5, rgb(0x2c3272)}, {0.82, rgb(0x4c549e)}, {1, rgb(0x8482c0)}});
  heavens(cr);
  moon(cr);
  wisps(cr, {980, 596, 1260, 620}, 3, cloud.body.withAlpha(0.75), 3);
  mountains(cr, {700, hazed(rock, air, 0.45), air, 3, cloud},
            {{{420, 590}, 170},
             {{650, 612}, 150},
             {{1010, 628}, 120},
             {{1230, 596}, 170},
             {{1130, 636}, 110},
             {{1440, 606}, 150}});
  cloudBank(cr, 700, 22, hazed(cloud, air, 0.35), 4);
  greatDome(cr);
  cloudBank(cr, 740, 40, cloud, 6);
  // The mist is thickest at 736 and stops there. The floor, whose back edge is at 732, is painted
  // next and hides that hard end.
  mist(cr, 670, 736, cloud.body.withAlpha(0.9));
  starChart(cr);
  atBothWalls(cr, tower);
}

}  // namespace art::stages
