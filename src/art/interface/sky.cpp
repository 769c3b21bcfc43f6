/*
 * Paints the world behind the menus from back to front with cairo paths. An hour selects a Light,
 * whose colours tint the sky, the clouds and, through Land, all the rock, grass and stone. Land
 * mixes each colour with the air before it reaches the context, so the same crags, turf and trees
 * serve for hazy islets and for the near arena. Irregular shapes come from noise with fixed seeds,
 * so a repeated call paints the same picture. paintSky covers the whole room and has to come
 * first; the arena and the near clouds are painted over it.
 */
#include "art/interface/sky.h"

#include <array>
#include <cmath>

#include "art/interface/style.h"

namespace art::interface {
namespace {

// The palette of one hour. The middle colour doubles as the air that land fades into, and the
// horizon colour as the haze on the far clouds.
struct Light {
  Colour zenith;
  Colour middle;
  Colour horizon;
  Colour sun;
  Tones cloud;
  double dimming;  ///< How much of the sky's colour lies on the land.
};

// Indexed by the value of Hour, so the rows must keep the enum's order: morning, dusk, night.
constexpr std::array<Light, 3> lights{{
    {rgb(0x2452b8), rgb(0x56aeea), rgb(0xffe2b0), rgb(0xfff8dc), {white, rgb(0xe6e6fa), rgb(0xb4bdec)}, 0},
    {rgb(0x231a58), rgb(0x74408e), rgb(0xf58e62), rgb(0xffd9a0), {rgb(0xf2a58c), rgb(0xa85f90), rgb(0x64407f)}, 0.35},
    {rgb(0x110f30), rgb(0x262a6c), rgb(0x5b58a8), rgb(0x9fb4ff), {rgb(0x7d7fca), rgb(0x4b4c98), rgb(0x323273)}, 0.55},
}};

constexpr Tones rock{rgb(0xb88f7c), rgb(0x8a6670), rgb(0x584468)};
constexpr Tones grass{rgb(0xb4e66e), rgb(0x5fbf62), rgb(0x2f8a62)};
constexpr Tones marble{rgb(0xfff6e0), rgb(0xe6d3b8), rgb(0xb39a9c)};

/// Paints land as it looks through this much air.
struct Land {
  cairo_t* cr;
  Colour air;
  double haze;

  // A haze of 0 leaves the colour as it is, and 1 leaves nothing but air.
  Colour seen(Colour colour) const { return mix(colour, air, haze); }
  void flat(Colour colour) const { fill(cr, seen(colour)); }
  // The ink is hazed as well, or distant land would stand out by its dark lines.
  void outlined(Colour colour, double width = 3) const { fillOutlined(cr, seen(colour), width, seen(ink)); }
};

const Light& lightOf(Hour hour) {
  return lights[static_cast<int>(hour)];
}

/// Crags that hang below a top from x -100 to 100, the shortest at the rim and in front.
void crags(const Land& land, int seed, double outline) {
  // From the middle outwards, which is also the painting order, so the crags at the rim cover the
  // edges of the longer ones.
  constexpr std::array<double, 7> places{0, 30, -32, 58, -58, 80, -80};
  for (int i = 0; i < static_cast<int>(places.size()); ++i) {
    const double x = places[i];
    // Half the width shrinks from 42 in the middle to 19.6 at x 80, which puts the outer edge at
    // 99.6, just under the rim of the turf.
    const double half = 42 - std::abs(x) * 0.28;
    // Noise lies from 0 up to 1, so a tip moves sideways by at most 5 and hangs 112 to 132 deep in
    // the middle, but 36 to 56 at x 80.
    const Vec2 tip{x * 0.86 + 10 * noise(i, seed) - 5, 112 - std::abs(x) * 0.95 + 20 * noise(i, seed + 1)};
    const Vec2 leftKnee{mix(x - half, tip.x, 0.3), tip.y * 0.55};
    const Vec2 rightKnee{mix(x + half, tip.x, 0.25), tip.y * 0.45};
    polygon(land.cr, {{x - half, 0}, leftKnee, tip, rightKnee, {x + half, 0}});
    land.outlined(rock.body, outline);
    // The right flank is darkened and a strip on the left lit. Both reuse corners of the body, so
    // they stay within its outline.
    polygon(land.cr, {{x + half * 0.2, 0}, {x + half * 0.1, tip.y * 0.5}, tip, rightKnee, {x + half, 0}});
    land.flat(rock.shade);
    polygon(land.cr, {{x - half, 0}, leftKnee, {x - half * 0.5, tip.y * 0.35}, {x - half * 0.55, 0}});
    land.flat(rock.light);
  }
}

void turf(const Land& land, int seed, double outline) {
  for (int i = 0; i < 13; ++i) {
    // Tufts from x -93 to 93, set along the front of an ellipse with radii 100 and 15. x must stay
    // within 100 either way, or the root would have a negative argument.
    const double x = -93 + 15.5 * i;
    ellipse(land.cr, {x, 15 * std::sqrt(1 - x * x / 1e4)}, 10, 5 + 4 * noise(i, seed));
  }
  // Joins the tufts still in the path, so they are outlined and filled as one shape. The fill
  // hides the lines where they overlap.
  ellipse(land.cr, {}, 104, 17);
  land.outlined(grass.shade, outline);
  ellipse(land.cr, {0, -1}, 102, 16);
  land.flat(grass.body);
  ellipse(land.cr, {-8, -4}, 84, 11);
  land.flat(grass.light);
}

void tree(const Land& land, Vec2 foot, double size) {
  const Placed placed(land.cr, foot, size);
  polygon(land.cr, {{-4, 0}, {-2, -24}, {2, -24}, {4, 0}});
  land.outlined(rock.shade, 2);
  // The three circles form one path, so the crown gets a single outline. The lighter circles below
  // are smaller and shifted up and left, which leaves a dark rim at the lower right.
  for (const Vec2 at : {Vec2{-12, -28}, Vec2{12, -28}, Vec2{0, -40}}) circle(land.cr, at, 14);
  land.outlined(grass.shade, 2);
  for (const Vec2 at : {Vec2{-14, -31}, Vec2{-2, -43}}) circle(land.cr, at, 10.5);
  land.flat(grass.body);
}

void tower(const Land& land, Vec2 foot) {
  const Placed placed(land.cr, foot);
  rectangle(land.cr, {-13, -66, 13, 0});
  land.outlined(marble.light, 2);
  rectangle(land.cr, {4, -66, 13, 0});
  land.flat(marble.shade);
  rectangle(land.cr, {-6, -54, 1, -40}, 3);
  rectangle(land.cr, {-7, -16, 2, 0}, 2);
  land.flat(night.body);
  polygon(land.cr, {{-21, -64}, {-8, -78}, {0, -102}, {8, -78}, {21, -64}});
  land.outlined(red.body, 2);
}

struct Islet {
  Vec2 at;
  double scale;
  double haze;
};

// Painted in this order, and the position also gives the seed, so moving an entry changes its
// crags and whether it bears a tower.
constexpr std::array<Islet, 6> islets{{
    {{530, 520}, 0.26, 0.72},
    {{1128, 66}, 0.28, 0.7},
    {{1236, 470}, 0.34, 0.66},
    {{44, 290}, 0.34, 0.66},
    {{20, 490}, 0.8, 0.45},
    {{1214, 176}, 0.56, 0.5},
}};

void paintIslets(cairo_t* cr, const Light& light) {
  int seed = 0;
  for (const Islet& islet : islets) {
    // Dimming moves the haze part of the way to 1: at night an islet of 0.45 gets 0.45 + 0.55 *
    // 0.33, about 0.63.
    const Land land{cr, light.middle, mix(islet.haze, 1, light.dimming * 0.6)};
    const Placed placed(cr, islet.at, islet.scale);
    // The turf must follow the crags, as it covers their flat tops, and the trees and the tower
    // stand on it.
    crags(land, ++seed, 2);
    turf(land, seed, 2);
    tree(land, {-52, 0}, 0.9);
    // Even seeds, the second, fourth and sixth islets, get a tower, the others a second tree.
    seed % 2 == 0 ? tower(land, {16, 2}) : tree(land, {34, 3}, 1.3);
  }
}

/// A row of billows across the room, lit from above and solid down to the bottom.
void cloudBank(cairo_t* cr, double y, double size, const Tones& tones, int seed) {
  const auto billows = [&](Vec2 shift, Colour colour) {
    // Runs one step past the right edge, so no gap opens there: at size 44 the last billow stands
    // at x 1320.
    for (int i = 0; i * size < 1280 + size; ++i) {
      const double x = i * size;
      // The bank rises by 0.9 of the size towards both sides of the room and sags in the middle.
      // The noise adds up to half a size.
      const double rise = std::abs(x - 640) / 640 * size * 0.9 + size * 0.5 * noise(i, seed);
      // The radius is at least 0.62 of the spacing, so neighbours always overlap.
      circle(cr, Vec2{x, y - rise} + shift, size * (0.62 + 0.36 * noise(i, seed + 1)));
    }
    rectangle(cr, {0, y - size * 0.6 + shift.y, 1280, 720});
    fill(cr, colour);
  };
  billows({}, tones.light);
  // The same seed gives the same shapes, shifted right and down, which leaves a lit edge at the
  // top left of each billow. The shade tone is not read, so callers may leave it empty.
  billows(Vec2{0.08, 0.2} * size, tones.body);
}

void paintSun(cairo_t* cr, Vec2 sun, Colour colour) {
  constexpr int rays = 18;
  for (int i = 0; i < rays; ++i) {
    const double degrees = 360.0 * i / rays;
    // Each ray spans 9 of the 20 degrees between starts. Its length of 1400 runs past the room's
    // edges, as the default sun is about 750 from the farthest corner.
    polygon(cr, {sun, sun + engine::rotated({1400, 0}, degrees), sun + engine::rotated({1400, 0}, degrees + 9)});
  }
  fill(cr, colour.withAlpha(0.05));
  // The discs overlap, so the glow gathers in steps towards the sun.
  for (const double radius : {330.0, 265.0, 210.0}) {
    circle(cr, sun, radius);
    fill(cr, colour.withAlpha(0.09));
  }
}

void paintStars(cairo_t* cr, double brightness) {
  for (int i = 0; i < 110; ++i) {
    const Vec2 at{1280 * noise(i, 41), 460 * noise(i, 42)};
    circle(cr, at, 0.8 + 1.3 * noise(i, 43));
    // Stars fade towards the horizon: at night the opacity falls from 0.55 * 1.5, about 0.83, at
    // the top to about 0.03 at y 460.
    fill(cr, white.withAlpha(brightness * (1.5 - at.y / 320)));
  }
}

void bannerPole(const Land& land, Vec2 foot, const Tones& cloth) {
  // A foot left of the middle flips the drawing, so both banners fly outwards.
  const Placed placed(land.cr, foot, Vec2{foot.x < 0 ? -1.0 : 1.0, 1});
  // Points given twice make sharp corners in the blob; the single ones stay round.
  blob(land.cr, {{0, -236},
                 {0, -236},
                 {30, -238},
                 {64, -222},
                 {64, -222},
                 {42, -208},
                 {42, -208},
                 {62, -186},
                 {62, -186},
                 {28, -194},
                 {0, -188},
                 {0, -188}});
  land.outlined(cloth.body);
  rectangle(land.cr, {-3, -244, 3, -40});
  circle(land.cr, {0, -248}, 7);
  land.outlined(brass.body);
  rectangle(land.cr, {-13, -56, 13, 0}, 2);
  rectangle(land.cr, {-17, -64, 17, -54}, 2);
  land.outlined(marble.body);
  rectangle(land.cr, {4, -54, 13, 0});
  land.flat(marble.shade);
}

void ringFloor(const Land& land) {
  // The lower ellipse and the box form the side of the floor, 16 high, whose upper part the
  // lighter ellipse then covers.
  ellipse(land.cr, {0, 12}, 252, 36);
  rectangle(land.cr, {-252, -4, 252, 12});
  land.outlined(marble.shade);
  ellipse(land.cr, {0, -4}, 252, 36);
  land.outlined(marble.light, 2);
  ellipse(land.cr, {0, -4}, 222, 29);
  stroke(land.cr, land.seen(red.body), 4);
  ellipse(land.cr, {0, -4}, 96, 12);
  land.flat(marble.body);
}

}  // namespace

void paintSky(cairo_t* cr, Hour hour, Vec2 sun) {
  const Light& light = lightOf(hour);
  // Below y 620 the gradient goes on in the horizon colour, since cairo pads linear gradients past
  // their ends.
  setLinear(cr, {}, {0, 620}, {{0, light.zenith}, {0.55, light.middle}, {1, light.horizon}});
  cairo_paint(cr);
  if (hour != Hour::morning) paintStars(cr, light.dimming);
  paintSun(cr, sun, light.sun);
  const auto hazy = [&](Colour colour) { return mix(colour, light.horizon, 0.5); };
  // The far bank is mixed half with the horizon and lies behind the islets; the nearer one is
  // painted after them and keeps its full colours.
  cloudBank(cr, 630, 44, {hazy(light.cloud.light), hazy(light.cloud.body), {}}, 3);
  paintIslets(cr, light);
  cloudBank(cr, 700, 66, light.cloud, 5);
}

void paintNearClouds(cairo_t* cr, Hour hour) {
  const Tones& cloud = lightOf(hour).cloud;
  // Takes the shade as its body tone, which makes these clouds darker than the banks of paintSky.
  cloudBank(cr, 770, 84, {cloud.light, cloud.shade, {}}, 9);
}

void paintArena(cairo_t* cr, Hour hour) {
  const Land land{cr, lightOf(hour).middle, lightOf(hour).dimming * 0.5};
  {
    // Widens crags and turf from about 104 to 302 on either side. The pen is scaled too, so an
    // outline of 1.1 comes out about as wide as the 3 used on the banners.
    const Placed placed(cr, {0, 8}, Vec2{2.9, 2.6});
    crags(land, 11, 1.1);
    turf(land, 11, 1.1);
  }
  bannerPole(land, {-250, -12}, red);
  bannerPole(land, {250, -12}, blue);
  ringFloor(land);
}

}  // namespace art::interface
