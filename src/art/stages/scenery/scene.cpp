/*
 * Supplies the spacing, rough lines, curved outlines and fills that the scenery is made of. Shapes
 * are only added to the current path, so several can be gathered before one fill. The fill and
 * glow functions then use that path up.
 */
#include "art/stages/scenery/scene.h"

#include <cmath>

namespace art::stages {
namespace {

// The path must already stand at `from`. The curve swells to three quarters of `bulge`.
void bulgeTo(cairo_t* cr, Vec2 from, Vec2 to, Vec2 bulge) {
  const Vec2 leaving = mix(from, to, 0.12) + bulge;
  const Vec2 arriving = mix(from, to, 0.88) + bulge;
  cairo_curve_to(cr, leaving.x, leaving.y, arriving.x, arriving.y, to.x, to.y);
}

}  // namespace

std::vector<double> steps(double from, double to, double step) {
  std::vector<double> values;
  // Multiplies instead of summing, so rounding errors don't build up. 0 to 10 by 4 gives 0, 4 and
  // 8. The step must be positive, or the loop would not end.
  for (int i = 0; from + i * step < to; ++i) values.push_back(from + i * step);
  return values;
}

std::vector<Vec2> jagged(std::span<const Vec2> points, double stride, double roughness, int seed) {
  Scatter scatter(seed);
  std::vector<Vec2> broken{points.front()};
  for (const Vec2 to : points.subspan(1)) {
    const Vec2 from = broken.back();
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    // A length of 25 with a stride of 9 makes 3 pieces. A length of 0 makes one, so the division
    // by `length` is skipped.
    const int pieces = static_cast<int>(length / stride) + 1;
    for (int i = 1; i < pieces; ++i) {
      const Vec2 along = mix(from, to, (i + scatter.within(0.35)) / pieces);
      broken.push_back(along + leftOf(to - from) * (scatter.within(roughness) / length));
    }
    // Given points are kept exactly; only those between them stray.
    broken.push_back(to);
  }
  return broken;
}

void lobed(cairo_t* cr, Vec2 centre, Vec2 radii, double turn, double lobe, int seed) {
  Scatter scatter(seed);
  const auto pointAt = [&](double angle) {
    return centre - Vec2{radii.x * std::cos(angle), radii.y * std::sin(angle)};
  };
  const double end = 2 * pi * turn;
  cairo_move_to(cr, pointAt(0).x, pointAt(0).y);
  double angle = 0;
  while (angle < end) {
    const double pace = std::hypot(radii.x * std::sin(angle), radii.y * std::cos(angle));
    // Dividing by the pace turns a length into an angle. The cap of 0.9 gives even a tiny full
    // ellipse at least seven lobes.
    const double next = std::min(end, angle + std::min(0.9, lobe * scatter.between(0.45, 1.6) / pace));
    bulgeTo(cr, pointAt(angle), pointAt(next), leftOf(pointAt(next) - pointAt(angle)) * 0.36);
    angle = next;
  }
  cairo_close_path(cr);
}

void lens(cairo_t* cr, Vec2 from, Vec2 to, double thickness) {
  // The ends must differ, since their distance is the divisor.
  const Vec2 bulge = leftOf(to - from) * (thickness / std::hypot(to.x - from.x, to.y - from.y));
  const Vec2 over = mix(from, to, 0.4) + bulge;
  const Vec2 under = mix(from, to, 0.6) - bulge * 0.35;
  cairo_move_to(cr, from.x, from.y);
  cairo_curve_to(cr, over.x, over.y, over.x, over.y, to.x, to.y);
  cairo_curve_to(cr, under.x, under.y, under.x, under.y, from.x, from.y);
  cairo_close_path(cr);
}

void line(cairo_t* cr, Vec2 from, Vec2 to) {
  polyline(cr, {from, to});
}

void fillDown(cairo_t* cr, double top, Colour above, double bottom, Colour below) {
  // Beyond `top` and `bottom`, cairo carries on the end colours.
  setLinear(cr, {0, top}, {0, bottom}, {{0, above}, {1, below}});
  cairo_fill(cr);
}

void strokeGlowing(cairo_t* cr, Colour colour, double width) {
  setColour(cr, colour.withAlpha(colour.alpha * 0.2));
  cairo_set_line_width(cr, width * 4);
  // Keeps the path for the narrow stroke over the halo.
  cairo_stroke_preserve(cr);
  stroke(cr, colour, width);
}

}  // namespace art::stages
