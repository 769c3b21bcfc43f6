/*
 * Turns knots into polygons and reshapes polygons by moving their points. y runs downward, so a
 * positive area means clockwise. flatten makes contours, widen turns an open one into a closed
 * band, and outlineOf and pared shift the points of closed ones along their normals. These two ask
 * windingOf which way is out, so a contour may run either way round. Closed contours don't repeat
 * their first point; indices wrap instead.
 */
#include "art/figures/contour.h"

#include <algorithm>

namespace art::figures {
namespace {

/// 1 if the contour runs clockwise, otherwise -1.
double windingOf(const Contour& contour) {
  double area = 0;
  for (std::size_t i = 0; i < contour.size(); ++i) area += cross(contour[i], contour[(i + 1) % contour.size()]);
  return area < 0 ? -1 : 1;
}

/// How far a ray runs from a point of the contour until it meets it again; 0 if it never does.
double chord(const Contour& contour, Vec2 from, Vec2 direction) {
  double nearest = 0;
  Vec2 a = contour.back() - from;
  for (const Vec2 point : contour) {
    const Vec2 b = point - from;
    const double sideA = cross(direction, a);
    const double sideB = cross(direction, b);
    // Strict, so the two edges that meet at `from` don't count: their end there gives a cross
    // product of 0.
    if (sideA * sideB < 0) {
      const double distance = dot(direction, mix(a, b, sideA / (sideA - sideB)));
      if (distance > 0 && (nearest == 0 || distance < nearest)) nearest = distance;
    }
    a = b;
  }
  return nearest;
}

}  // namespace

Contour flatten(std::span<const Knot> knots, bool closed, double step) {
  const int count = static_cast<int>(knots.size());
  // A closed curve wraps, with `count` added because i can be -1. An open one repeats its end
  // knots, and the zero-length side adds nothing to the tangent.
  const auto knot = [&](int i) { return knots[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
  const auto tangent = [&](int i) {
    // A corner has no tangent, so the control points beside it fall on the knot, and two corners
    // in a row are joined by a straight line.
    return knot(i).corner ? Vec2{} : unit(unit(knot(i + 1).at - knot(i).at) + unit(knot(i).at - knot(i - 1).at));
  };
  Contour contour;
  contour.reserve(knots.size() * 6);
  for (int i = 0; i < (closed ? count : count - 1); ++i) {
    const Vec2 from = knot(i).at;
    const Vec2 to = knot(i + 1).at;
    const double span = length(to - from);
    const Vec2 leaving = from + tangent(i) * (span * 0.36);
    const Vec2 arriving = to - tangent(i + 1) * (span * 0.36);
    const int pieces = 2 + static_cast<int>(span / step);
    for (int piece = 0; piece < pieces; ++piece) {
      const double t = static_cast<double>(piece) / pieces;
      const Vec2 middle = mix(leaving, arriving, t);
      contour.push_back(mix(mix(mix(from, leaving, t), middle, t), mix(middle, mix(arriving, to, t), t), t));
    }
  }
  if (!closed) contour.push_back(knots.back().at);
  return contour;
}

Contour widen(const Contour& spine, double start, double middle, double end) {
  const std::size_t last = spine.size() - 1;
  // The control value of a quadratic curve that hits `middle` at t = 0.5: for 1.6, 3.6 and 0.3 it
  // is 6.25, and (1.6 + 2 * 6.25 + 0.3) / 4 = 3.6.
  const double bulge = 2 * middle - (start + end) / 2;
  Contour edge(2 * spine.size());
  for (std::size_t i = 0; i <= last; ++i) {
    const double t = static_cast<double>(i) / last;
    const Vec2 along = unit(spine[std::min(i + 1, last)] - spine[i == 0 ? 0 : i - 1]);
    const Vec2 side = across(along) * mix(mix(start, bulge, t), mix(bulge, end, t), t);
    edge[i] = spine[i] + side;
    edge[edge.size() - 1 - i] = spine[i] - side;
  }
  return edge;
}

Contour outlineOf(const Contour& contour, double width, Vec2 light) {
  const double outward = -windingOf(contour);
  const std::size_t count = contour.size();
  Contour outline;
  outline.reserve(count + 16);
  Vec2 before = across(unit(contour.front() - contour.back())) * outward;
  for (std::size_t i = 0; i < count; ++i) {
    const Vec2 after = across(unit(contour[(i + 1) % count] - contour[i])) * outward;
    const auto add = [&](Vec2 normal) { outline.push_back(contour[i] + (normal - light * 0.25) * width); };
    // Normals whose dot product is below 0.6, a turn of more than about 53 degrees, get three
    // points instead of one, so the outline goes round the corner without thinning.
    const bool corner = dot(before, after) < 0.6;
    if (corner) add(before);
    add(unit(before + after) * (corner ? 1.25 : 1));
    if (corner) add(after);
    before = after;
  }
  return outline;
}

Contour pared(const Contour& contour, Vec2 side, double share, double most) {
  const double outward = -windingOf(contour);
  const std::size_t count = contour.size();
  Contour rest = contour;
  for (std::size_t i = 0; i < count; ++i) {
    const Vec2 normal = across(contour[(i + 1) % count] - contour[(i + count - 1) % count]) * outward;
    if (dot(normal, side) <= 0) continue;
    // Measured on the untouched `contour`, so points already moved don't change the thickness. A
    // chord of 0 leaves the point in place.
    rest[i] = contour[i] - side * std::min(most, share * chord(contour, contour[i], side * -1));
  }
  return rest;
}

}  // namespace art::figures
