#pragma once

#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <numbers>
#include <span>
#include <string_view>

#include "engine/draw_list.h"
#include "engine/geometry.h"

// The small vocabulary over Cairo that all the art is painted with.

namespace art {

using engine::Box;
using engine::Vec2;

inline constexpr double pi = std::numbers::pi;

/// A quarter turn counterclockwise.
constexpr Vec2 leftOf(Vec2 direction) {
  return {direction.y, -direction.x};
}

/// A box about the origin.
constexpr Box around(double halfWidth, double halfHeight) {
  return {-halfWidth, -halfHeight, halfWidth, halfHeight};
}
constexpr Box around(double radius) {
  return around(radius, radius);
}

struct Colour {
  double red = 0;
  double green = 0;
  double blue = 0;
  double alpha = 1;

  constexpr Colour withAlpha(double newAlpha) const { return {red, green, blue, newAlpha}; }
};

constexpr Colour rgb(std::uint32_t hex, double alpha = 1) {
  return {(hex >> 16 & 0xff) / 255.0, (hex >> 8 & 0xff) / 255.0, (hex & 0xff) / 255.0, alpha};
}

constexpr double mix(double from, double to, double share) {
  return from + (to - from) * share;
}
constexpr Vec2 mix(Vec2 from, Vec2 to, double share) {
  return from + (to - from) * share;
}
constexpr Colour mix(Colour from, Colour to, double share) {
  return {mix(from.red, to.red, share), mix(from.green, to.green, share), mix(from.blue, to.blue, share),
          mix(from.alpha, to.alpha, share)};
}

/// One material under cel shading.
struct Tones {
  Colour light;
  Colour body;
  Colour shade;
};

/// The colour of outlines.
inline constexpr Colour ink = rgb(0x171326);
inline constexpr Colour white = rgb(0xffffff);

struct CairoDeleter {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
  void operator()(cairo_pattern_t* pattern) const { cairo_pattern_destroy(pattern); }
};
using Canvas = std::unique_ptr<cairo_t, CairoDeleter>;
using Surface = std::unique_ptr<cairo_surface_t, CairoDeleter>;
using Pattern = std::unique_ptr<cairo_pattern_t, CairoDeleter>;

/// Restores transform, clip and source when it goes out of scope.
class Saved {
 public:
  explicit Saved(cairo_t* cr) : cr_(cr) { cairo_save(cr_); }
  Saved(const Saved&) = delete;
  Saved& operator=(const Saved&) = delete;
  ~Saved() { cairo_restore(cr_); }

 private:
  cairo_t* cr_;
};

/// Moves the origin and scales, until it goes out of scope.
class Placed : Saved {
 public:
  Placed(cairo_t* cr, Vec2 origin, Vec2 scale) : Saved(cr) {
    cairo_translate(cr, origin.x, origin.y);
    cairo_scale(cr, scale.x, scale.y);
  }
  Placed(cairo_t* cr, Vec2 origin, double scale = 1) : Placed(cr, origin, Vec2{scale, scale}) {}
};

/// The same number from 0 to 1 for the same arguments: scatter that is alike in every run.
double noise(int index, int salt = 0);

// Sources.

struct Stop {
  double at;
  Colour colour;
};
void setColour(cairo_t* cr, Colour colour);
void setLinear(cairo_t* cr, Vec2 from, Vec2 to, std::initializer_list<Stop> stops);
void setRadial(cairo_t* cr, Vec2 centre, double radius, std::initializer_list<Stop> stops);

// Each of these adds to the path.

void circle(cairo_t* cr, Vec2 centre, double radius);
void ellipse(cairo_t* cr, Vec2 centre, double radiusX, double radiusY, double radians = 0);
void rectangle(cairo_t* cr, const Box& box, double cornerRadius = 0);
void polyline(cairo_t* cr, std::span<const Vec2> points);
void polygon(cairo_t* cr, std::span<const Vec2> points);
/// An open curve through the points.
void curve(cairo_t* cr, std::span<const Vec2> points);
/// A closed curve through the points. A point given twice in a row makes a corner.
void blob(cairo_t* cr, std::span<const Vec2> points);
/// Bold letters. `at` is the middle of the line's height, at the end that `align` names.
void textPath(cairo_t* cr, std::string_view text, Vec2 at, double size, engine::Align align = engine::Align::centre);

inline void polyline(cairo_t* cr, std::initializer_list<Vec2> points) {
  polyline(cr, std::span(points));
}
inline void polygon(cairo_t* cr, std::initializer_list<Vec2> points) {
  polygon(cr, std::span(points));
}
inline void curve(cairo_t* cr, std::initializer_list<Vec2> points) {
  curve(cr, std::span(points));
}
inline void blob(cairo_t* cr, std::initializer_list<Vec2> points) {
  blob(cr, std::span(points));
}

// Each of these uses up the path.

void fill(cairo_t* cr, Colour colour);
void stroke(cairo_t* cr, Colour colour, double width);
/// Fills, with an outline of this width outside the shape.
void fillOutlined(cairo_t* cr, Colour colour, double width, Colour outline = ink);

/// A soft round light that fades to nothing at its radius.
void glow(cairo_t* cr, Vec2 centre, double radius, Colour colour);

}  // namespace art
