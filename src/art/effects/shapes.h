#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "art/paint.h"

// The shapes that effects are made of. Angles are in turns, clockwise from the right.

namespace art::effects {

/// The tones of one kind of energy, from its rim to just short of the white core.
struct Palette {
  Colour deep;
  Colour body;
  Colour bright;
};

inline constexpr Palette gale{rgb(0x08788c), rgb(0x1fd6c1), rgb(0xb0ffe9)};
inline constexpr Palette fire{rgb(0xb3201c), rgb(0xff7a1a), rgb(0xffd94d)};
inline constexpr Palette amber{rgb(0xc7630f), rgb(0xffb52b), rgb(0xffefa0)};
inline constexpr Palette moon{rgb(0x46209e), rgb(0x9a5cff), rgb(0xdfc6ff)};
inline constexpr Palette scarlet{rgb(0x9c0f3c), rgb(0xff3358), rgb(0xffb3b8)};
inline constexpr Palette storm{rgb(0x1f3bb0), rgb(0x4a9bff), rgb(0xc2ecff)};
inline constexpr Palette sap{rgb(0x1d7a3a), rgb(0x7fdc3c), rgb(0xe6ffa3)};
inline constexpr Palette blossom{rgb(0x8f2a72), rgb(0xff7fbd), rgb(0xffdcec)};
inline constexpr Palette steel{rgb(0x26305c), rgb(0x8fb0e0), rgb(0xdcecff)};

/// Steps of this share of a turn spread any number of things evenly, with no pattern to be seen.
inline constexpr double goldenTurn = 0.382;

// Timing.

inline double wave(double turns) {
  return std::sin(2 * pi * turns);
}
inline double cycle(double time) {
  return time - std::floor(time);
}
/// How far `time` has come between two moments, from 0 to 1.
constexpr double progress(double time, double from, double to) {
  return std::clamp((time - from) / (to - from), 0.0, 1.0);
}
/// Fast attack, slow settling.
constexpr double easeOut(double share) {
  return 1 - (1 - share) * (1 - share) * (1 - share);
}
/// 0 at both ends and 1 in the middle.
inline double swell(double share) {
  return std::max(wave(share / 2), 0.0);
}

inline Vec2 polar(double turns, double radius) {
  return Vec2{wave(turns + 0.25), wave(turns)} * radius;
}

// Each of these adds to the path. All wind clockwise, so that overlapping shapes fill as one.

struct Star {
  int points;
  double inner;
  double outer;
  double turn = 0;
  double ragged = 0;  ///< The share of its length by which a point may fall short.
  int seed = 0;
};
void star(cairo_t* cr, Vec2 centre, const Star& shape);
/// A four-pointed twinkle.
void glint(cairo_t* cr, Vec2 centre, double radius, double turn = 0);
/// A needle that is widest near `to`.
void shard(cairo_t* cr, Vec2 from, Vec2 to, double width);
/// A strip along a line that is given from 0 to 1. It is pointed at both ends, and widest at `belly`.
void ribbon(cairo_t* cr, const std::function<Vec2(double)>& line, double width, double belly = 0.5);

struct Arc {
  Vec2 radii;
  double from;
  double to;
  Vec2 centre{};
  double tilt = 0;

  Vec2 at(double share) const;
};
void crescent(cairo_t* cr, const Arc& arc, double width, double belly = 0.5);
/// A flame with a round root, snaking to its tip.
void tongue(cairo_t* cr, Vec2 root, Vec2 tip, double width, double phase);

// Each of these paints.

struct Band {
  Colour colour;
  double share;  ///< Of the whole shape's size.
};
constexpr std::array<Band, 4> bands(const Palette& palette) {
  return {{{palette.deep, 1}, {palette.body, 0.86}, {palette.bright, 0.62}, {white, 0.4}}};
}
/// Fills a shape again and again, ever smaller and hotter.
void fillHot(cairo_t* cr, const Palette& palette, const std::function<void(double share)>& shape);
/// Fills a thin shape with light, edged so that it shows against a bright sky too.
void fillLit(cairo_t* cr, const Palette& palette);
/// Uses up the path, and takes away what was painted inside it.
void erase(cairo_t* cr);
void lightning(cairo_t* cr, Vec2 from, Vec2 to, const Palette& palette, int seed);

struct Spray {
  int count;
  double from;  ///< Distances from the origin.
  double to;
  double width = 3;
  int seed = 0;
};
/// Sparks that fly out from the origin and have burnt up at time 1.
void sparks(cairo_t* cr, const Spray& spray, const Palette& palette, double time);
/// A ring about the origin that spreads to `radii` and thins to nothing at time 1.
void shockwave(cairo_t* cr, Vec2 radii, double width, Colour colour, double time);

struct Puff {
  Vec2 centre;
  double radius;
};
/// Billows lit from above. They thin out and part as `decay` goes from 0 to 1.
void cloud(cairo_t* cr, std::span<const Puff> puffs, const Palette& palette, double decay);
/// A ball of fire about the origin that swells, cools from its rim into `smoke`, and has blown away at time 1.
void fireball(cairo_t* cr, double radius, int billows, const Palette& smoke, double time);

/// A ball of energy at the origin that flies right, trailing flames over `length`.
void comet(cairo_t* cr, double radius, double length, const Palette& palette, double time);

}  // namespace art::effects
