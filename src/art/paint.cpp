/*
 * Wraps cairo in helpers that split drawing into two steps. Shapes and text add to the current
 * path without painting, so several can be joined into one; fill, stroke and fillOutlined then set
 * the colour and use the path up. The gradient setters change the source alone, so a plain
 * cairo_fill must follow them. glow does both steps itself.
 */
#include "art/paint.h"

#include <algorithm>
#include <string>

#include "art/font.h"

namespace art {
namespace {

void setGradient(cairo_t* cr, const Pattern& pattern, std::initializer_list<Stop> stops) {
  for (const auto& [at, colour] : stops) {
    cairo_pattern_add_color_stop_rgba(pattern.get(), at, colour.red, colour.green, colour.blue, colour.alpha);
  }
  // The context takes its own reference to the pattern, so the gradient lasts after the caller's
  // Pattern is gone.
  cairo_set_source(cr, pattern.get());
}

/// A Catmull-Rom spline over `segments` spans, whose points are fetched by index.
template <class PointAt>
void spline(cairo_t* cr, int segments, PointAt pointAt) {
  cairo_move_to(cr, pointAt(0).x, pointAt(0).y);
  for (int i = 0; i < segments; ++i) {
    const Vec2 from = pointAt(i);
    const Vec2 to = pointAt(i + 1);
    // A point given twice makes a corner. In A, B, B, C the span to B arrives along the line from
    // A, the empty span is skipped, and the next leaves straight towards C.
    if (from == to) continue;
    // The tangent at a point is half the way between its neighbours, and a Bézier handle is a
    // third of the tangent, hence a sixth.
    const Vec2 leaving = from + (to - pointAt(i - 1)) * (1.0 / 6);
    const Vec2 arriving = to - (pointAt(i + 2) - from) * (1.0 / 6);
    cairo_curve_to(cr, leaving.x, leaving.y, arriving.x, arriving.y, to.x, to.y);
  }
}

}  // namespace

// Scrambles index and salt into a value from 0 up to but not including 1. The same pair always
// gives the same value, so drawings can be repeated. The unsigned arithmetic wraps on purpose-free
// terms: overflow is well defined here, and negative arguments work too.
double noise(int index, int salt) {
  std::uint32_t bits = static_cast<std::uint32_t>(index) * 0x9e3779b1U + static_cast<std::uint32_t>(salt) * 0x85ebca77U;
  bits = (bits + 0x6d2b79f5U) ^ bits >> 16;
  bits = (bits ^ bits >> 15) * 0x2c1b3c6dU;
  bits = (bits ^ bits >> 12) * 0x297a2d39U;
  return (bits ^ bits >> 15) * 0x1p-32;
}

void setColour(cairo_t* cr, Colour colour) {
  cairo_set_source_rgba(cr, colour.red, colour.green, colour.blue, colour.alpha);
}

void setLinear(cairo_t* cr, Vec2 from, Vec2 to, std::initializer_list<Stop> stops) {
  setGradient(cr, Pattern(cairo_pattern_create_linear(from.x, from.y, to.x, to.y)), stops);
}

void setRadial(cairo_t* cr, Vec2 centre, double radius, std::initializer_list<Stop> stops) {
  setGradient(cr, Pattern(cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius)), stops);
}

void circle(cairo_t* cr, Vec2 centre, double radius) {
  // Without a new sub-path cairo would draw a line from the current point to the start of the arc.
  cairo_new_sub_path(cr);
  cairo_arc(cr, centre.x, centre.y, radius, 0, 2 * pi);
  cairo_close_path(cr);
}

void ellipse(cairo_t* cr, Vec2 centre, double radiusX, double radiusY, double radians) {
  if (radiusX <= 0 || radiusY <= 0) return;  // A flat transform would put the context into its error state.
  // cairo stores the path already transformed, so the ellipse keeps its form after the restore,
  // and a later stroke has an even width.
  const Saved saved(cr);
  cairo_translate(cr, centre.x, centre.y);
  cairo_rotate(cr, radians);
  cairo_scale(cr, radiusX, radiusY);
  circle(cr, {}, 1);
}

void rectangle(cairo_t* cr, const Box& box, double cornerRadius) {
  if (cornerRadius <= 0) {
    cairo_rectangle(cr, box.left, box.top, box.width(), box.height());
    return;
  }
  // Limits the radius to half the shorter side: a box of 10 by 4 with a radius of 5 gets 2.
  const double r = std::min({cornerRadius, box.width() / 2, box.height() / 2});
  cairo_new_sub_path(cr);
  // The corners go clockwise from the top right one, and cairo_arc adds the straight sides between
  // them.
  cairo_arc(cr, box.right - r, box.top + r, r, -pi / 2, 0);
  cairo_arc(cr, box.right - r, box.bottom - r, r, 0, pi / 2);
  cairo_arc(cr, box.left + r, box.bottom - r, r, pi / 2, pi);
  cairo_arc(cr, box.left + r, box.top + r, r, pi, 3 * pi / 2);
  cairo_close_path(cr);
}

void polyline(cairo_t* cr, std::span<const Vec2> points) {
  cairo_new_sub_path(cr);
  // With no current point, the first cairo_line_to acts as a move.
  for (const Vec2 point : points) cairo_line_to(cr, point.x, point.y);
}

void polygon(cairo_t* cr, std::span<const Vec2> points) {
  polyline(cr, points);
  cairo_close_path(cr);
}

void curve(cairo_t* cr, std::span<const Vec2> points) {
  const int last = static_cast<int>(points.size()) - 1;
  // The end points serve as their own outer neighbours, so an open curve stops at them. Needs at
  // least one point.
  spline(cr, last, [&](int i) { return points[std::clamp(i, 0, last)]; });
}

void blob(cairo_t* cr, std::span<const Vec2> points) {
  const int count = static_cast<int>(points.size());
  // Wraps around to close the shape. Adding count keeps -1 from giving a negative remainder: with
  // 5 points it becomes 4.
  spline(cr, count, [&](int i) { return points[(i + count) % count]; });
  cairo_close_path(cr);
}

void textPath(cairo_t* cr, std::string_view text, Vec2 at, double size, engine::Align align) {
  // cairo needs a terminated string, which a string_view does not promise.
  const std::string letters(text);
  useFont(cr, size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, letters.c_str(), &extents);
  constexpr double halfCapHeight = 0.325;
  // An align value of 0 starts the text at at.x, 1 centres it and 2 ends it there. The baseline
  // goes 0.325 of the size below at.y, 6.5 at size 20, so that capitals are centred on it.
  cairo_move_to(cr, at.x - extents.x_advance * static_cast<int>(align) / 2, at.y + size * halfCapHeight);
  cairo_text_path(cr, letters.c_str());
}

void fill(cairo_t* cr, Colour colour) {
  setColour(cr, colour);
  cairo_fill(cr);
}

void stroke(cairo_t* cr, Colour colour, double width) {
  setColour(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void fillOutlined(cairo_t* cr, Colour colour, double width, Colour outline) {
  setColour(cr, outline);
  // The pen is doubled because the fill then covers its inner half: a width of 1.5 strokes 3 and
  // leaves 1.5 outside the shape.
  cairo_set_line_width(cr, 2 * width);
  cairo_stroke_preserve(cr);
  fill(cr, colour);
}

void glow(cairo_t* cr, Vec2 centre, double radius, Colour colour) {
  // The last stop keeps the colour and drops just the opacity, so the edge fades out without a
  // change of hue.
  setRadial(cr, centre, radius, {{0, colour}, {0.45, colour.withAlpha(colour.alpha * 0.35)}, {1, colour.withAlpha(0)}});
  circle(cr, centre, radius);
  cairo_fill(cr);
}

}  // namespace art
