#include "art/stages/scenery.h"
#include "art/stages/stages.h"

namespace art::stages {
namespace {

constexpr Colour air = rgb(0xb4dcec);
constexpr Colour rope = rgb(0x7a5e54);
constexpr Tones plank{rgb(0xdcb484), rgb(0xbc9068), rgb(0x8a6454)};
constexpr Tones oak{rgb(0xb08060), rgb(0x875c4e), rgb(0x5e4248)};
constexpr Tones canvas{rgb(0xfff6e0), rgb(0xecd8bc), rgb(0xbfa8a4)};
constexpr Tones crimson{rgb(0xe48a78), rgb(0xc4605e), rgb(0x8e4a5c)};
constexpr Tones brass{rgb(0xffe8a4), rgb(0xdcb060), rgb(0xa07850)};
constexpr Tones cumulus{white, rgb(0xe6f0fa), rgb(0xb4ccea)};

/// A balloon of gores that run from nose to tail.
void envelope(cairo_t* cr, Vec2 centre, Vec2 radius, double haze) {
  const Tones light = hazed(canvas, air, haze);
  const Tones dark = hazed(crimson, air, haze);
  const Placed placed(cr, centre, radius);
  int gore = 0;
  for (const double girth : {1.0, 0.84, 0.56, 0.2}) {
    const Tones& tones = gore++ % 2 == 0 ? dark : light;
    ellipse(cr, {}, 1, girth);
    fill(cr, mix(tones.body, tones.shade, girth * 0.8));
    const Placed upperHalf(cr, {}, Vec2{1, girth});
    cairo_arc(cr, 0, 0, 1, pi, 2 * pi);
    fill(cr, mix(tones.body, tones.light, girth));
  }
  ellipse(cr, {}, 1, 0.2);
  fill(cr, light.body);
}

void airship(cairo_t* cr, Vec2 at, double scale, double haze) {
  const Placed placed(cr, at, scale);
  const Tones hull = hazed(oak, air, haze);
  for (const double side : {-1.0, 1.0}) polygon(cr, {{62, side * 24}, {108, side * 46}, {116, side * 14}, {92, 0}});
  fill(cr, hazed(crimson, air, haze).shade);
  for (int line = -2; line <= 2; ++line) polyline(cr, {{30.0 * line, 26}, {19.0 * line, 62}});
  stroke(cr, hull.shade, 0.9);
  envelope(cr, {}, {100, 40}, haze);
  blob(cr, {{-66, 54}, {-40, 61}, {26, 61}, {30, 53}, {52, 52}, {42, 78}, {-30, 80}});
  fill(cr, hull.body);
  for (int port = -2; port <= 2; ++port) circle(cr, {14.0 * port, 69}, 2.4);
  fill(cr, hazed(brass, air, haze).light);
  ellipse(cr, {58, 68}, 2.5, 15);
  fill(cr, white.withAlpha(0.6));
}

void railing(cairo_t* cr) {
  for (double x = scene.left; x < scene.right; x += 23) tower(cr, {x, floorBack - 14}, {6, 22}, 4, oak);
  masonry(cr, {scene.left, floorBack - 16, scene.right, floorBack}, {110, 8}, oak, 81);
  slab(cr, {scene.left, floorBack - 41, scene.right, floorBack - 33}, plank);
  slab(cr, {scene.left, floorBack - 18, scene.right, floorBack - 15}, brass);
}

/// The rope ladder from the rail up to a masthead.
void shrouds(cairo_t* cr) {
  constexpr Vec2 head{-12, 400};
  constexpr Vec2 inner{96, floorBack - 38};
  constexpr Vec2 outer{24, floorBack - 38};
  for (int line = 0; line < 4; ++line) polyline(cr, {head, mix(outer, inner, line / 3.0)});
  for (int rung = 3; rung < 16; ++rung) sag(cr, mix(head, outer, rung / 16.0), mix(head, inner, rung / 16.0), 1.5);
  stroke(cr, rope.withAlpha(0.8), 1.3);
}

void barrel(cairo_t* cr, Vec2 foot, double scale) {
  const Placed placed(cr, foot, scale);
  tower(cr, {}, {25, 18}, 31, plank);
  tower(cr, {0, -17.5}, {31, 18}, 25, plank);
  for (const double y : {-29.0, -10.0}) slab(cr, {-15, y, 15, y + 3.5}, oak);
}

void wheel(cairo_t* cr, Vec2 foot) {
  const Placed placed(cr, foot + Vec2{0, -46});
  tower(cr, {0, 46}, {22, 46}, 11, oak);
  for (int spoke = 0; spoke < 8; ++spoke) polyline(cr, {{}, engine::rotated({29, 0}, 45 * spoke + 10)});
  stroke(cr, oak.shade, 3);
  circle(cr, {}, 20);
  fillOutlined(cr, white.withAlpha(0), 3, oak.shade);
  circle(cr, {}, 20);
  stroke(cr, plank.light, 2.4);
  circle(cr, {}, 5);
  fill(cr, brass.body);
}

void pennants(cairo_t* cr, double y, double depth) {
  constexpr int count = 22;
  sag(cr, {590, y}, {1298, y}, depth);
  stroke(cr, rope, 1.2);
  for (int i = 1; i < count; ++i) {
    const double along = 1.0 * i / count;
    const Placed placed(cr, {mix(590, 1298, along), y + 4 * depth * along * (1 - along)});
    cairo_rotate(cr, depth * (1 - 2 * along) / 177);
    polygon(cr, {{-8, 0}, {8, 0}, {3, 19}});
    fill(cr, i % 3 == 0 ? crimson.body : i % 3 == 1 ? brass.body : rgb(0x5f9cb8));
  }
}

void mast(cairo_t* cr) {
  shrouds(cr);
  blob(cr, {{-50, 424},
            {-50, 424},
            {-290, 440},
            {-290, 440},
            {-262, 560},
            {-286, 660},
            {-160, 640},
            {-50, 668},
            {-50, 668}});
  fill(cr, canvas.body);
  for (const double x : {-100.0, -155.0, -210.0}) curve(cr, {{x, 430}, {x + 20, 545}, {x, 642}});
  stroke(cr, canvas.shade, 2);
  slab(cr, {-310, 420, -10, 432}, oak, 5);
  tower(cr, {-25, 782}, {50, 547}, 38, oak);
  for (const double y : {412.0, 520.0, 640.0, 748.0}) slab(cr, {-50, y, 0, y + 9}, brass, 3);
  slab(cr, {-57, 768, 5, 784}, oak, 3);
  barrel(cr, {-92, 782}, 1.5);
  barrel(cr, {-142, 778}, 1.4);
}

}  // namespace

void paintAirshipDeck(cairo_t* cr) {
  sky(cr, {{0, rgb(0x3f84c8)}, {0.45, rgb(0x74b8e2)}, {0.78, air}, {0.92, rgb(0xfaf2dc)}});
  rays(cr, {520, 200}, -75, -10, 6, white.withAlpha(0.06));
  wisps(cr, {scene.left, 380, scene.right, 620}, 22, white.withAlpha(0.4), 82);
  cloud(cr, {740, 690}, {440, 190}, hazed(cumulus, air, 0.15), 83);
  cloud(cr, {1240, 690}, {400, 130}, hazed(cumulus, air, 0.25), 84);
  airship(cr, {850, 560}, 0.3, 0.5);
  airship(cr, {1210, 620}, 0.2, 0.6);
  cloudBank(cr, 672, 16, hazed(cumulus, air, 0.35), 85);
  airship(cr, {1056, 566}, 0.9, 0.2);
  cloudBank(cr, 700, 26, cumulus, 86);
  envelope(cr, {middle, 215}, {760, 150}, 0);
  pennants(cr, 420, 70);

  railing(cr);
  paving(cr, 170, 8, plank, plank.shade, 87);
  floorShadow(cr, oak.shade.withAlpha(0.45));
  wheel(cr, {middle - 60, floorBack + 5});
  barrel(cr, {1130, floorBack + 6}, 1);
  barrel(cr, {1160, floorBack + 8}, 0.85);
  bothWalls(cr, [cr](int /*seed*/) { mast(cr); });
}

}  // namespace art::stages
