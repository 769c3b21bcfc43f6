#pragma once

#include <initializer_list>

#include "art/figures/contour.h"

namespace art::figures {

using Knots = std::initializer_list<Knot>;

/// How cloth and hair bend away from where they are fastened.
struct Flow {
  double lift = 0;     ///< Degrees at the reference length; what hangs down swings back and up.
  double flutter = 0;  ///< Degrees of ripple.
  double phase = 0;    ///< In turns.
};

Colour shadowOf(Colour colour);
Colour highlightOf(Colour colour);

/// Draws in the frame of one part of a body. Outlines and light stay the same however the frame is turned or scaled.
class Pen {
 public:
  /// What reaches below `floor` is squashed flat against it, to 3% of its depth: cloth and a fallen body lie on it.
  Pen(cairo_t* cr, double floor);

  Pen at(Vec2 origin, double degrees = 0, double scale = 1) const;
  Pen stretched(double x, double y) const;
  /// Bends everything about the origin.
  Pen flowing(Flow flow) const;
  /// For the far side of the body.
  Pen dimmed() const;
  Vec2 place(Vec2 point) const;

  // Outlined, with shadow and highlight.
  void shape(std::span<const Knot> knots, Colour colour) const;
  void shape(Knots knots, Colour colour) const { shape(std::span(knots), colour); }
  void ball(Vec2 centre, double radiusX, double radiusY, Colour colour) const;
  /// A band along a curve, with its half-width at the start, middle and end.
  void band(Knots spine, Colour colour, double start, double middle, double end) const;

  // Thinly outlined and flat.
  void trim(Knots knots, Colour colour) const;
  void strap(Knots spine, Colour colour, double halfWidth) const;
  void stud(Vec2 centre, double radius, Colour colour) const;

  // Flat.
  void patch(Knots knots, Colour colour) const;
  void spot(Vec2 centre, double radiusX, double radiusY, Colour colour) const;
  /// A brush stroke that tapers at both ends.
  void line(Knots spine, Colour colour = ink, double width = 1) const;
  void sparkle(Vec2 centre, double radius, Colour colour) const;
  void halo(Vec2 centre, double radius, Colour colour) const;

 private:
  Contour placed(Contour contour) const;
  Contour oval(Vec2 centre, double radiusX, double radiusY) const;
  Contour ribbon(Knots spine, double start, double middle, double end) const;
  void paintFlat(const Contour& contour, Colour colour) const;
  void paintTrimmed(const Contour& contour, Colour colour) const;
  void paintShaded(const Contour& contour, Colour colour) const;

  cairo_t* cr_;
  double floor_;
  double step_;
  double outline_;
  Vec2 origin_;
  Vec2 xAxis_{1, 0};
  Vec2 yAxis_{0, 1};
  Flow flow_;
  bool dimmed_ = false;
};

}  // namespace art::figures
