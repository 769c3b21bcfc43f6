/*
 * Paints the shrine stage from back to front: sky and mountains, woods with a pagoda, the hall,
 * the courtyard, and then the gate whose posts stand at the walls. Buildings are stacked from
 * storey, which paints screens and posts and then calls roof; an upper floor is painted after the
 * roof below and covers its ridge. Distance is shown by blending tones towards `air`. `sunPlace`
 * ties together the sun, the shafts of light and the lighting of the floor. Loose leaves go over
 * everything at the end.
 */
#include "art/stages/painters.h"

namespace art::stages {
namespace {

// A mountain shrine among maples, late on an autumn afternoon.

constexpr Vec2 sunPlace{1150, 510};
constexpr Colour air = rgb(0xf0d2a4);
constexpr Colour sunlight = rgb(0xfff4d0);
constexpr Colour shadow = rgb(0x5a3440, 0.26);
constexpr Tones maple{rgb(0xf2a262), rgb(0xd66e50), rgb(0xa24c4c)};
constexpr Tones ginkgo{rgb(0xfadf8a), rgb(0xe8b45c), rgb(0xc08852)};
constexpr Tones lacquer{rgb(0xe8886a), rgb(0xbc5448), rgb(0x863c46)};
constexpr Tones slate{rgb(0x9cb0a4), rgb(0x607c80), rgb(0x475a68)};
constexpr Tones stone{rgb(0xe6d4b0), rgb(0xb8a694), rgb(0x877a7c)};
constexpr Tones ridge{rgb(0xd2b098), rgb(0xb8988e), rgb(0xa4888c)};
constexpr Colour bark = rgb(0x6c4a4c);
constexpr Colour paper = rgb(0xfbe9c0);

/// A tiled roof whose eaves turn up at the ends.
void roof(cairo_t* cr, Vec2 eaves, double half, double height, const Tones& tones) {
  const Placed placed(cr, eaves);
  // The ridge is half as wide as the eaves, whose tips rise by 0.3 of the height. With a height of
  // 20 the tips are at -6 and the lower edge dips to 0.75 at its middle.
  const double top = half * 0.5;
  const double lift = height * 0.3;
  cairo_move_to(cr, -half, -lift);
  cairo_curve_to(cr, -half * 0.7, -lift, -top * 1.1, -height * 0.6, -top, -height);
  cairo_line_to(cr, top, -height);
  cairo_curve_to(cr, top * 1.1, -height * 0.6, half * 0.7, -lift, half, -lift);
  cairo_curve_to(cr, half * 0.85, lift * 0.5, -half * 0.85, lift * 0.5, -half, -lift);
  fillDown(cr, -height, toneAt(tones, 0.5), 0, tones.body);
  for (const double x : steps(-top + 2, top, 4.5)) {
    // Tile rows fan out from the ridge, and the squared term raises their feet near the ends as
    // the eaves rise. With half = 40, the row at x = 20 would end at 32.4, raised by half of
    // `lift`.
    curve(cr, {{x, -height}, {x * 1.2, -height * 0.5}, {x * 1.62, -lift * 0.5 * x * x / (top * top)}});
  }
  stroke(cr, tones.shade.withAlpha(0.6), 0.8);
  // Traces the lower edge again, because the fill has used up the first path.
  cairo_move_to(cr, half, -lift);
  cairo_curve_to(cr, half * 0.85, lift * 0.5, -half * 0.85, lift * 0.5, -half, -lift);
  polyline(cr, {{-top - 4, -height - 3}, {-top, -height}, {top, -height}, {top + 4, -height - 3}});
  stroke(cr, tones.shade, 2.8);
}

/// Paper screens between lacquered posts, under their roof.
void storey(cairo_t* cr, double floor, double half, double height, double haze) {
  const Tones timber = hazed(lacquer, air, haze);
  rectangle(cr, {-half, floor - height, half, floor});
  // The screens are darkest under the eaves and reach the full paper tone 55% of the way down.
  fillDown(cr, floor - height, timber.shade, floor - height * 0.45, mix(paper, air, haze));
  for (const double x : steps(-half, half, half / 10)) line(cr, {x, floor}, {x, floor - height});
  for (const double y : steps(floor - height, floor, 7)) line(cr, {-half, y}, {half, y});
  stroke(cr, timber.shade.withAlpha(0.3), 0.6);
  for (const double across : {-1.0, -0.6, -0.2, 0.2, 0.6, 1.0}) {
    turned(cr, {across * half, floor}, {{half * 0.045, 0}, {half * 0.045, height}}, timber);
  }
  block(cr, {-half - 5, floor - height * 0.78, half + 5, floor - height * 0.68}, timber);
  roof(cr, {0, floor - height}, half * 1.42, 12 + half * 0.24, hazed(slate, air, haze));
}

void finial(cairo_t* cr, Vec2 foot, double haze) {
  turned(cr, foot, {{6, 0}, {2, 5}, {5, 10}, {1.5, 14}, {3, 19}, {1, 22}, {0, 36}}, hazed(ginkgo, air, haze));
}

void pagoda(cairo_t* cr, const Spot& spot) {
  const AtSpot placed(cr, spot);
  // Floors are 40 apart, while a storey is 26 high with a roof of 12 + 0.24 * half, 21.1 at the
  // bottom. That ridge, at 47.1, is therefore covered by the next floor. The top ridge lies at 120
  // + 26 + 17.5 = 163.5, which sets the finial's foot.
  for (int level = 0; level < 4; ++level) storey(cr, -level * 40.0, 38 - level * 5.0, 26, spot.haze);
  finial(cr, {0, -163}, spot.haze);
}

void hall(cairo_t* cr) {
  constexpr double haze = 0.18;
  const Placed placed(cr, {middle, 706});
  storey(cr, 0, 96, 66, haze);
  // 98 is just under the lower roof's ridge, 66 + 12 + 0.24 * 96 = 101, so the upper storey sits
  // on it without a gap. The finial's foot follows in the same way from 98 + 32 + 25.4 = 155.4.
  storey(cr, -98, 56, 32, haze);
  finial(cr, {0, -156}, haze);
  rectangle(cr, {-16, -44, 16, 0});
  fill(cr, mix(lacquer.shade, air, 0.3));
  dome(cr, {0, -28}, 8, hazed(ginkgo, air, haze));
  turned(cr, {0, -18}, {{10, 0}, {8, 3}, {8, 10}}, hazed(ginkgo, air, haze));
  for (const double x : {-112.0, 112.0}) lantern(cr, {x, -68}, hazed(lacquer, air, haze), ginkgo.light);
  masonry(cr, {-124, 0, 124, 30}, {24, 10}, hazed(stone, air, 0.3));
  for (const double y : steps(0, 30, 5)) block(cr, {-34 - y * 0.7, y, 34 + y * 0.7, y + 5}, hazed(stone, air, 0.3));
}

void woods(cairo_t* cr) {
  hill(cr, {{280, 620}, {520, 640}, {720, 612}, {900, 660}, {1150, 646}, {1350, 610}, {1540, 630}}, floorBack,
       hazed(maple, air, 0.68));
  pagoda(cr, {{722, 630}, 0.56, 0.48});
  canopy(cr, {scene.left, 660, scene.right, 668}, 26, hazed(ginkgo, air, 0.55), 1);
  canopy(cr, {scene.left, 696, scene.right, 704}, 32, hazed(maple, air, 0.52), 2);
  // Veils the far rows before the six nearer trees are painted over it.
  mist(cr, 660, floorBack, air.withAlpha(0.9));
  bool golden = false;
  for (const Spot& spot : {Spot{{420, 734}, 1.7, 0.2}, Spot{{776, 730}, 1.2, 0.3}, Spot{{660, 734}, 1.35, 0.25},
                           Spot{{1240, 730}, 1.3, 0.28}, Spot{{1130, 734}, 1.5, 0.22}, Spot{{1460, 734}, 1.6, 0.2}}) {
    const AtSpot placed(cr, spot);
    // The tree's x doubles as its seed, so the trees get different seeds and moving one changes
    // its own.
    tree(cr, hazed(golden ? ginkgo : maple, air, spot.haze), mix(bark, air, spot.haze), static_cast<int>(spot.at.x));
    golden = !golden;
  }
}

void stoneLantern(cairo_t* cr, const Spot& spot) {
  const AtSpot placed(cr, spot);
  const Tones tones = hazed(stone, air, spot.haze);
  turned(cr, {}, {{12, 0}, {11, 5}, {5, 8}, {4, 24}, {11, 29}, {11, 32}, {7, 32}, {7, 44}}, tones);
  turned(cr, {0, -43}, {{13, 0}, {17, 4}, {8, 7}, {2, 12}, {4, 15}, {0, 20}}, hazed(tones, tones.shade, 0.35));
  // The glow goes before the window, which keeps its hard edge and plain colour on top.
  glow(cr, {0, -37}, 17, ginkgo.light.withAlpha(0.6));
  rectangle(cr, {-3.5, -41, 3.5, -34});
  fill(cr, sunlight);
}

void courtyard(cairo_t* cr) {
  paving(cr, 66, 1.5, stone, stone.shade);
  lightFloor(cr, sunPlace.x - 80, sunlight.withAlpha(0.15), shadow);
  // The right-hand wall starts at middle + 124, the edge of the hall's terrace.
  for (const double x : {scene.left, middle + 124}) {
    masonry(cr, {x, 720, x + 530, floorBack + 1}, {26, 8}, hazed(stone, air, 0.15));
    block(cr, {x, 716, x + 530, 721}, hazed(slate, air, 0.35));
  }
  for (const double x : {middle - 150, middle + 150}) stoneLantern(cr, {{x, 742}, 0.95, 0.1});
  leaves(cr, {scene.left, 736, scene.right, 746}, 330, maple);
  leaves(cr, {scene.left, 742, scene.right, 810}, 150, maple);
  leaves(cr, {scene.left, 738, scene.right, 810}, 120, ginkgo);
  footing(cr, stone);
}

void gatePost(cairo_t* cr, int seed) {
  wallShadow(cr, 54, shadow);
  const Tones trunk{mix(bark, maple.light, 0.35), bark, mix(bark, ink, 0.25)};
  lens(cr, {-190, -220}, {-300, -380}, 14);
  fill(cr, bark);
  turned(cr, {-190, 6}, {{30, 0}, {18, 26}, {15, 200}, {11, 400}}, trunk);
  canopy(cr, {-310, -520, -40, -350}, 46, maple, seed);
  canopy(cr, {-300, -14, -90, -4}, 28, ginkgo, seed);
  turned(cr, {-25, 0}, {{25, 0}, {23, 470}}, lacquer);
  turned(cr, {-25, 5}, {{32, 0}, {32, 9}, {27, 16}}, stone);
  turned(cr, {-25, -11}, {{26.5, 0}, {26.5, 40}}, slate);
  for (const double up : {51.0, 250.0, 372.0}) turned(cr, {-25, -up}, {{26.5, 0}, {26.5, 5}}, ginkgo);
  block(cr, {-35, -228, -15, -130}, {paper, paper, stone.body});
  // `seed++` gives each written stroke a seed of its own; the canopies above have used the value
  // before it changes.
  for (const double y : steps(-216, -140, 17))
    polyline(cr, jagged({{-29, y}, {-20, y + 2}, {-28, y + 9}}, 4, 2.5, seed++));
  stroke(cr, bark, 1.3);
  stoneLantern(cr, {{-104, 10}, 1.6});
}

/// The beams that join the two posts into one gate above the arena.
void lintel(cairo_t* cr) {
  // The literal ends of the beams are centred on 944, (500 + 1388) / 2, while the struts and
  // hanging lanterns are spaced about `middle`, so the two have to move together.
  block(cr, {500, 352, 1388, 374}, lacquer);
  for (const double x : steps(middle - 300, middle + 301, 150)) block(cr, {x - 9, 316, x + 9, 352}, lacquer);
  block(cr, {480, 300, 1408, 318}, lacquer);
  for (const double x : steps(460, 1420, 22)) turned(cr, {x + 11, 302}, {{11, 0}, {11, 20}}, slate);
  block(cr, {450, 275, 1438, 284}, slate);
  for (const double x : steps(middle - 225, middle + 226, 150)) lantern(cr, {x, 374}, lacquer, ginkgo.light);
}

}  // namespace

void paintAutumnShrine(cairo_t* cr) {
  sky(cr, 660, {{0, rgb(0x8cb0b4)}, {0.45, rgb(0xd8d0b0)}, {0.75, rgb(0xf8dca4)}, {1, rgb(0xf6c890)}});
  sun(cr, sunPlace, 28, sunlight);
  wisps(cr, {300, 390, 1500, 540}, 10, sunlight.withAlpha(0.5), 8);
  mountains(cr, {680, hazed(ridge, air, 0.45), air}, {{{640, 520}, 190}, {{1060, 548}, 190}, {{1290, 530}, 200}});
  mountains(cr, {690, ridge, air, 3, hazed({sunlight, paper, stone.body}, air, 0.2)},
            {{{420, 520}, 220}, {{820, 486}, 250}});
  wisps(cr, {500, 570, 1400, 620}, 7, paper.withAlpha(0.6), 9);
  birds(cr, {1020, 480, 1120, 530}, 6, ridge.shade);
  woods(cr);
  hall(cr);
  lightShafts(cr, sunPlace, 195, 262, sunlight.withAlpha(0.08));
  courtyard(cr);
  atBothWalls(cr, gatePost);
  lintel(cr);
  leaves(cr, {560, 380, 1340, 720}, 46, maple);
}

}  // namespace art::stages
