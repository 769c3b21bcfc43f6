/*
 * Turns shapes given in a pen's own units into filled contours on a cairo context. A Pen is a
 * small value: moving, stretching, flowing or dimming it returns a changed copy and leaves the
 * first as it was. Curves are flattened to short steps, then each point goes through place, which
 * bends it with the cloth, applies the axes and presses it against the floor. The contours end in
 * paintFlat, layered for a shaded or trimmed look.
 */
#include "art/figures/pen.h"

#include <algorithm>

namespace art::figures {
namespace {

/// Toward the light: above and ahead.
constexpr Vec2 light{0.66, -0.75};
constexpr double flowLength = 40;

/// 1 at the size of a fight.
double magnificationOf(cairo_t* cr) {
  // Measures one unit of x in device pixels. Two pixels a unit count as 1 and eight as 4; anything
  // smaller is held at 1.
  Vec2 pixels{1, 0};
  cairo_user_to_device_distance(cr, &pixels.x, &pixels.y);
  return std::max(length(pixels) / 2, 1.0);
}

}  // namespace

// Blue loses least and gains a little, so shadows turn cool and even black gets a trace of blue.
Colour shadowOf(Colour colour) {
  return {colour.red * 0.68, colour.green * 0.62, colour.blue * 0.72 + 0.05, colour.alpha};
}

Colour highlightOf(Colour colour) {
  // Dark materials catch more of it, and that edge of light is what parts them from a night sky.
  const double lightness = 0.3 * colour.red + 0.6 * colour.green + 0.1 * colour.blue;
  // The gain is 0.17 from a lightness of 0.5 up, and grows to 0.47 for black.
  const double gain = 0.17 + 0.6 * std::max(0.5 - lightness, 0.0);
  const auto raise = [](double value, double by) { return std::min(value * 1.14 + by, 1.0); };
  return {raise(colour.red, gain), raise(colour.green, gain), raise(colour.blue, gain - 0.02), colour.alpha};
}

// Both sizes are in drawing units and shrink as the picture is magnified. At 4 the step is 4 / 4 /
// 2 = 0.5, so that curves stay smooth; at 8 the outline is half as thick in units, hence four
// times as thick in pixels.
Pen::Pen(cairo_t* cr, double floor)
    : cr_(cr),
      floor_(floor),
      step_(4 / magnificationOf(cr) / std::sqrt(magnificationOf(cr))),
      outline_(1.25 / std::cbrt(magnificationOf(cr))) {}

// The new origin follows this pen's flow, but the new pen starts without one, so flowing has to
// come after at. The turn is made within this pen's axes: if they are stretched unevenly, the
// turned shape is skewed.
Pen Pen::at(Vec2 origin, double degrees, double scale) const {
  const auto axis = [&](Vec2 direction) {
    const Vec2 local = turned(direction, degrees) * scale;
    return xAxis_ * local.x + yAxis_ * local.y;
  };
  Pen pen = *this;
  pen.origin_ = place(origin);
  pen.xAxis_ = axis({1, 0});
  pen.yAxis_ = axis({0, 1});
  pen.flow_ = {};
  return pen;
}

Pen Pen::stretched(double x, double y) const {
  Pen pen = *this;
  pen.xAxis_ = xAxis_ * x;
  pen.yAxis_ = yAxis_ * y;
  return pen;
}

Pen Pen::flowing(Flow flow) const {
  Pen pen = *this;
  pen.flow_ = flow;
  return pen;
}

Pen Pen::dimmed() const {
  Pen pen = *this;
  pen.dimmed_ = true;
  return pen;
}

Vec2 Pen::place(Vec2 point) const {
  if (flow_.lift != 0 || flow_.flutter != 0) {
    // The bend is nothing at the origin and grows outward: 20 units out it is about 0.64 of the
    // full angle. The ripple runs outward as the phase rises and is back where it began after a
    // whole phase.
    const double reach = length(point) / flowLength;
    const double ripple = std::sin(2 * pi * (flow_.phase - reach * 0.9));
    point = turned(point, (flow_.lift + flow_.flutter * ripple) * std::tanh(reach * 1.5));
  }
  const Vec2 at = origin_ + xAxis_ * point.x + yAxis_ * point.y;
  // Squashed rather than cut, so that contours keep their order.
  return {at.x, at.y > floor_ ? floor_ + (at.y - floor_) * 0.03 : at.y};
}

Contour Pen::placed(Contour contour) const {
  for (Vec2& point : contour) point = place(point);
  return contour;
}

Contour Pen::oval(Vec2 centre, double radiusX, double radiusY) const {
  // Larger ovals get more corners: radii of 5 and 5 at a step of 4 make 9 + 7 = 16.
  const int count = 9 + static_cast<int>(3 * (radiusX + radiusY) / step_);
  Contour contour;
  for (int i = 0; i < count; ++i) {
    const Vec2 spoke = turned({1, 0}, 360.0 * i / count);
    contour.push_back(place(centre + Vec2{spoke.x * radiusX, spoke.y * radiusY}));
  }
  return contour;
}

Contour Pen::ribbon(Knots spine, double start, double middle, double end) const {
  return placed(widen(flatten(spine, false, step_), start, middle, end));
}

void Pen::paintFlat(const Contour& contour, Colour colour) const {
  polygon(cr_, contour);
  // Dimming is applied here, so that it reaches outlines and highlights as well as the colour
  // itself.
  fill(cr_, dimmed_ ? mix(colour, shadowOf(colour), 0.4) : colour);
}

void Pen::paintTrimmed(const Contour& contour, Colour colour) const {
  paintFlat(outlineOf(contour, outline_ * 0.6, light), ink);
  paintFlat(contour, colour);
}

void Pen::paintShaded(const Contour& contour, Colour colour) const {
  // Each layer covers part of the one before, so the order matters: ink, shadow, highlight, then
  // the plain colour.
  paintFlat(outlineOf(contour, outline_, light), ink);
  paintFlat(contour, shadowOf(colour));
  const Contour lit = pared(contour, light * -1, 0.33, 8);
  paintFlat(lit, highlightOf(colour));
  paintFlat(pared(lit, light, 0.2, 1.5), colour);
}

void Pen::shape(std::span<const Knot> knots, Colour colour) const {
  paintShaded(placed(flatten(knots, true, step_)), colour);
}

void Pen::ball(Vec2 centre, double radiusX, double radiusY, Colour colour) const {
  paintShaded(oval(centre, radiusX, radiusY), colour);
}

void Pen::band(Knots spine, Colour colour, double start, double middle, double end) const {
  paintShaded(ribbon(spine, start, middle, end), colour);
}

void Pen::trim(Knots knots, Colour colour) const {
  paintTrimmed(placed(flatten(knots, true, step_)), colour);
}

void Pen::strap(Knots spine, Colour colour, double halfWidth) const {
  paintTrimmed(ribbon(spine, halfWidth, halfWidth, halfWidth), colour);
}

void Pen::stud(Vec2 centre, double radius, Colour colour) const {
  paintTrimmed(oval(centre, radius, radius), colour);
}

void Pen::patch(Knots knots, Colour colour) const {
  paintFlat(placed(flatten(knots, true, step_)), colour);
}

void Pen::spot(Vec2 centre, double radiusX, double radiusY, Colour colour) const {
  paintFlat(oval(centre, radiusX, radiusY), colour);
}

void Pen::line(Knots spine, Colour colour, double width) const {
  // Ribbons take half widths, so a line of width 1 is 1.1 across in the middle and 0.4 at its
  // ends.
  paintFlat(ribbon(spine, width * 0.2, width * 0.55, width * 0.2), colour);
}

void Pen::sparkle(Vec2 centre, double radius, Colour colour) const {
  Contour star;
  for (int i = 0; i < 8; ++i) star.push_back(place(centre + turned({i % 2 == 0 ? radius : radius * 0.3, 0}, 45 * i)));
  paintFlat(star, colour);
}

void Pen::halo(Vec2 centre, double radius, Colour colour) const {
  // The two discs overlap, so an opaque colour covers 24% at the rim and about 42% in the middle.
  for (const double share : {1.0, 0.72}) {
    paintFlat(oval(centre, radius * share, radius * share), colour.withAlpha(colour.alpha * 0.24));
  }
}

}  // namespace art::figures
