#include "art/stages/scenery.h"
#include "art/stages/stages.h"

namespace art::stages {
namespace {

constexpr Colour air = rgb(0xbfe0ea);
constexpr Tones grass{rgb(0xc6dd84), rgb(0x93c06e), rgb(0x5f9a68)};
constexpr Tones wheat{rgb(0xf4e4a0), rgb(0xdcc57c), rgb(0xb5a86c)};
constexpr Tones leaves{rgb(0xa5cf74), rgb(0x68a663), rgb(0x417c5e)};
constexpr Tones plaster{rgb(0xfffaea), rgb(0xe9dcc4), rgb(0xb4aab0)};
constexpr Tones tiles{rgb(0xe08e6c), rgb(0xbc6658), rgb(0x8a4e58)};
constexpr Tones wood{rgb(0xb8946c), rgb(0x8e6c56), rgb(0x634e4e)};
constexpr Tones cumulus{white, rgb(0xeaf2fa), rgb(0xbdd2ec)};

void sails(cairo_t* cr, double degrees, Colour frame, Colour cloth) {
  const Placed placed(cr, {0, -112});
  cairo_rotate(cr, degrees * pi / 180);
  for (int sail = 0; sail < 4; ++sail) {
    cairo_rotate(cr, pi / 2);
    polygon(cr, {{18, 1}, {88, 1}, {88, 24}, {18, 17}});
    fillOutlined(cr, cloth, 0.9, frame);
    for (int rib = 28; rib < 88; rib += 10) polyline(cr, {{1.0 * rib, 1}, {1.0 * rib, 15.2 + rib * 0.1}});
    polyline(cr, {{18, 9}, {88, 12}});
    stroke(cr, frame.withAlpha(0.55), 0.7);
    polyline(cr, {{0, 0}, {93, 0}});
    stroke(cr, frame, 3);
  }
  circle(cr, {}, 5);
  fill(cr, frame);
}

void windmill(cairo_t* cr, Vec2 foot, double scale, double haze, double degrees) {
  const Placed placed(cr, foot, scale);
  const Tones wall = hazed(plaster, air, haze);
  const Tones timber = hazed(wood, air, haze);
  tower(cr, {0, 8}, {64, 112}, 40, wall);
  tower(cr, {0, 8}, {68, 24}, 63, hazed(wall, timber.body, 0.4));
  arch(cr, {-5, 6}, {15, 28});
  arch(cr, {-3, -58}, {9, 15});
  fill(cr, timber.shade);
  slab(cr, {-37, -42, 37, -37}, timber);
  for (int post = -35; post <= 35; post += 7) polyline(cr, {{1.0 * post, -42}, {1.0 * post, -51}});
  polyline(cr, {{-36, -51}, {36, -51}});
  stroke(cr, timber.body, 1.3);
  dome(cr, {0, -102}, {26, 30}, hazed(tiles, air, haze));
  sails(cr, degrees, timber.shade, wall.light);
}

void cottage(cairo_t* cr, Vec2 foot, double haze) {
  const Placed placed(cr, foot);
  tower(cr, {0, 5}, {34, 21}, 34, hazed(plaster, air, haze));
  tower(cr, {9, -24}, {5, 12}, 5, hazed(plaster, air, haze));
  tower(cr, {0, -15}, {42, 15}, 24, hazed(tiles, air, haze));
  for (const double x : {-9.0, 1.0}) arch(cr, {x, -3}, {5, 8});
  fill(cr, hazed(wood, air, haze).shade);
}

void farmland(cairo_t* cr) {
  const Hills far{650, 12, 430, 1};
  const Hills fields{678, 15, 560, 4.2};
  const Hills near{706, 15, 760, 5.2};
  far.paint(cr, hazed(grass, air, 0.5));
  for (const double x : {690.0, 905.0, 1250.0}) windmill(cr, far.at(x), 0.27, 0.5, x);
  fields.paint(cr, hazed(wheat, air, 0.2));
  Scatter scatter(3);
  for (int i = 0; i < 22; ++i) {
    const Vec2 foot = fields.at(scatter(scene.left, scene.right)) + Vec2{0, 5};
    tree(cr, foot, scatter(20, 34), hazed(leaves, air, 0.3), hazed(wood, air, 0.3).shade, i);
  }
  windmill(cr, fields.at(778), 0.52, 0.26, 60);
  cottage(cr, fields.at(828), 0.26);
  near.paint(cr, hazed(grass, air, 0.1));
  windmill(cr, near.at(1064), 1.08, 0.06, 24);
  foliage(cr, near.at(1108), {26, 13}, leaves, 4);
}

void fence(cairo_t* cr) {
  Scatter scatter(5);
  for (const double y : {floorBack - 21, floorBack - 11})
    slab(cr, {scene.left, y, scene.right, y + 4}, hazed(wood, air, 0.15));
  for (double x = scene.left; x < scene.right; x += 58) tower(cr, {x, floorBack + 2}, {7, scatter(28, 34)}, 6, wood);
}

void meadowFloor(cairo_t* cr) {
  Scatter scatter(6);
  rectangle(cr, {scene.left, floorBack, scene.right, scene.bottom});
  fill(cr, grass.body);
  for (double x = scene.left; x < scene.right + 60; x += 55) ellipse(cr, {x, scatter(766, 772)}, 70, scatter(14, 20));
  fill(cr, rgb(0xdcc596));
  for (int i = 0; i < 70; ++i) ellipse(cr, scatter.within({scene.left, 758, scene.right, 781}), scatter(2, 13), 1.1);
  fill(cr, rgb(0xc2a880));
  floorShadow(cr, grass.shade.withAlpha(0.6));
  for (const Box& verge : {Box{scene.left, 733, scene.right, 751}, Box{scene.left, 790, scene.right, scene.bottom}}) {
    const int count = static_cast<int>(verge.height()) * 5 + 90;
    for (int i = 0; i < count; ++i) {
      const Vec2 foot = scatter.within(verge);
      tuft(cr, foot, (foot.y - 660) * scatter(0.04, 0.08), i % 3 == 0 ? grass.light : grass.shade);
    }
    for (const Colour petal : {white, rgb(0xffe070), rgb(0xf08a8a)}) {
      motes(cr, verge, count / 5, 2.2, petal, static_cast<int>(petal.green * 100));
    }
  }
}

void oak(cairo_t* cr, int seed) {
  Scatter scatter(seed);
  tree(cr, {-215, 752}, 270, hazed(leaves, air, 0.15), wood.shade, seed);
  blob(cr, {{-132, 786}, {-92, 735}, {-82, 560}, {-110, 330}, {30, 330}, {-2, 480}, {-3, 730}, {16, 786}, {-55, 782}});
  fill(cr, wood.body);
  blob(cr, {{-128, 784}, {-92, 735}, {-82, 560}, {-110, 330}, {-55, 330}, {-58, 540}, {-64, 730}, {-78, 783}});
  fill(cr, wood.shade);
  for (int i = 0; i < 26; ++i) {
    const Vec2 at = scatter.within({-66, 420, -12, 720});
    curve(cr, {at, at + Vec2{scatter(-3, 3), 24}, at + Vec2{0, scatter(40, 60)}});
    stroke(cr, at.x > -30 ? wood.light : wood.shade, scatter(1, 2.4));
  }
  for (const Vec2 at : {Vec2{-150, 300}, {20, 296}, {-230, 390}, {60, 350}, {-110, 390}, {-20, 372}}) {
    foliage(cr, at, {92, 50}, leaves, ++seed);
  }
  foliage(cr, {-130, 768}, {52, 24}, leaves, seed);
}

}  // namespace

void paintWindmillMeadow(cairo_t* cr) {
  sky(cr, {{0, rgb(0x4f8fd4)}, {0.45, rgb(0x84bde6)}, {0.78, air}, {0.9, rgb(0xeef4dc)}});
  sun(cr, {760, 350}, 24, rgb(0xfffce8));
  wisps(cr, {scene.left, 270, scene.right, 520}, 14, white.withAlpha(0.35), 11);
  cloud(cr, {880, 640}, {400, 175}, hazed(cumulus, air, 0.12), 12);
  cloud(cr, {1330, 630}, {380, 140}, hazed(cumulus, air, 0.2), 13);
  cloud(cr, {470, 640}, {360, 150}, hazed(cumulus, air, 0.2), 14);
  cloud(cr, {1110, 420}, {210, 62}, cumulus, 15);
  for (const Vec2 at : {Vec2{700, 520}, {1205, 530}, {930, 380}}) {
    island(cr, at, 30, hazed(wood, air, 0.55), hazed(grass, air, 0.4), static_cast<int>(at.x));
    tree(cr, at, 28, hazed(leaves, air, 0.4), hazed(wood, air, 0.5).shade, 2);
  }
  range(cr, 665, {230, 72}, {rgb(0xb4d0e2), rgb(0xa2c2dc), rgb(0x92b2d4)}, 16);
  birds(cr, {730, 450, 860, 500}, 5, white, 17);
  farmland(cr);
  fence(cr);
  meadowFloor(cr);
  bothWalls(cr, [cr](int seed) { oak(cr, seed); });
}

}  // namespace art::stages
