/*
 * Draws small signs about the origin, reaching roughly 12 units each way, in the caller's colour
 * with details in ink. Callers place and scale them. Within a sign later shapes cover earlier
 * ones, so the order of the calls matters. All but arrow take just a context and a colour, which
 * lets tables hold them as plain values.
 */
#include "art/interface/pictograms.h"

#include <cmath>

namespace art::interface::pictogram {
namespace {

constexpr double outline = 1.1;

}  // namespace

void fist(cairo_t* cr, Colour colour) {
  const Colour shade = mix(colour, rgb(0xb06a58), 0.4);
  polygon(cr, {{-9, -2}, {9.5, -2}, {9, 4.5}, {5.5, 8}, {5.5, 11.5}, {-5, 11.5}, {-5, 8}, {-9, 4}});
  fillOutlined(cr, shade, outline);
  // Fingers go from right to left, 4.8 apart and 3.9 wide. Finger 1 is the tallest, with its top
  // at -10.5, and finger 3 ends lowest at -8.7.
  for (int finger = 3; finger >= 0; --finger) {
    const double left = -8.6 + 4.8 * finger;
    rectangle(cr, {left, -10.5 + 0.9 * std::abs(finger - 1), left + 3.9, 1.5}, 1.9);
    fillOutlined(cr, colour, outline * 0.9);
  }
  // The thumb comes last, so that it lies across the feet of the fingers.
  blob(cr, {{-10.5, -1.6}, {-4, -2.4}, {2, -1.6}, {1.8, 1.8}, {-3.4, 2.6}, {-5, 6}, {-9.6, 4}});
  fillOutlined(cr, colour, outline * 0.9);
}

void shield(cairo_t* cr, Colour colour) {
  blob(cr,
       {{0, -11}, {0, -11}, {9, -7.5}, {9, -7.5}, {7.5, 4}, {0, 11.5}, {0, 11.5}, {-7.5, 4}, {-9, -7.5}, {-9, -7.5}});
  fillOutlined(cr, colour, outline);
  blob(cr, {{0, -8}, {0, -8}, {6.4, -5.5}, {6.4, -5.5}, {5.2, 3}, {0, 8.4}, {0, 8.4}});
  fill(cr, ink.withAlpha(0.45));
}

void bolt(cairo_t* cr, Colour colour) {
  polygon(cr, {{4, -12}, {-8, 2}, {-1, 2}, {-4, 12}, {8, -3}, {1, -3}});
  fillOutlined(cr, colour, outline);
}

void comet(cairo_t* cr, Colour colour) {
  polygon(cr, {{4, -7}, {-9, -6}, {-4, -2.5}, {-13, 0}, {-4, 2.5}, {-9, 6}, {4, 7}});
  circle(cr, {4, 0}, 7);
  // The stroke goes under the fill, which hides its inner half and the lines where head and tail
  // overlap. Twice the width therefore leaves one outline's width outside.
  cairo_set_line_width(cr, 2 * outline);
  setColour(cr, ink);
  cairo_stroke_preserve(cr);
  fill(cr, colour);
  // Filling the head again by itself makes it solid, whichever way the two shapes wind where they
  // overlap.
  circle(cr, {4, 0}, 7);
  fill(cr, colour);
  circle(cr, {4, 0}, 4);
  stroke(cr, ink.withAlpha(0.5), outline);
}

void dash(cairo_t* cr, Colour colour) {
  // The first chevron's tip is at 2 and the second's notch at 7, which leaves a gap of 5 along the
  // middle.
  for (const double x : {-10.0, 0.0}) {
    polygon(cr, {{x, -9}, {x + 5, -9}, {x + 12, 0}, {x + 5, 9}, {x, 9}, {x + 7, 0}});
    fillOutlined(cr, colour, outline);
  }
}

void flame(cairo_t* cr, Colour colour) {
  blob(cr, {{1, -12},
            {1, -12},
            {4, -3},
            {4, -3},
            {8, -6},
            {8, -6},
            {8.5, 5},
            {0, 11},
            {-8.5, 5},
            {-7, -5},
            {-7, -5},
            {-4, -2},
            {-4, -2}});
  fillOutlined(cr, colour, outline);
  blob(cr, {{0, 0}, {0, 0}, {3.5, 5.5}, {0, 8.5}, {-3.5, 5.5}});
  fill(cr, ink.withAlpha(0.5));
}

void star(cairo_t* cr, Colour colour) {
  // Without a current point the first cairo_line_to only starts the path, so no line comes in from
  // an earlier shape.
  cairo_new_sub_path(cr);
  for (int i = 0; i < 16; ++i) {
    // Sixteen corners alternate between two radii and make eight points; the first, at i = 0, is
    // {0, 12.5}, straight down.
    const double reach = i % 2 == 0 ? 12.5 : 8.5;
    cairo_line_to(cr, reach * std::sin(i * pi / 8), reach * std::cos(i * pi / 8));
  }
  cairo_close_path(cr);
  fillOutlined(cr, colour, outline);
}

void pause(cairo_t* cr, Colour colour) {
  rectangle(cr, {-7, -9, -2, 9}, 1);
  rectangle(cr, {2, -9, 7, 9}, 1);
  fillOutlined(cr, colour, outline);
}

void note(cairo_t* cr, Colour colour) {
  polygon(cr, {{-4.5, -8}, {9, -11}, {9, 5}, {7, 5}, {7, -6}, {-2.5, -4}, {-2.5, 7}, {-4.5, 7}});
  ellipse(cr, {-6.5, 7}, 4, 3.2);
  ellipse(cr, {5, 5}, 4, 3.2);
  fillOutlined(cr, colour, outline);
}

void speech(cairo_t* cr, Colour colour) {
  rectangle(cr, {-11, -9, 11, 6}, 4);
  // The tail starts 1 unit inside the bubble, so no gap shows between them.
  polygon(cr, {{-6, 5}, {1, 5}, {-7, 11}});
  fillOutlined(cr, colour, outline);
  for (const double x : {-5.0, 0.0, 5.0}) circle(cr, {x, -1.5}, 1.6);
  fill(cr, ink);
}

void picture(cairo_t* cr, Colour colour) {
  rectangle(cr, {-11, -9, 11, 9}, 1.5);
  fillOutlined(cr, colour, outline);
  polygon(cr, {{-8.5, 6.5}, {-3, -2}, {1, 3}, {4, 0.5}, {8.5, 6.5}});
  circle(cr, {5, -4.2}, 2.1);
  fill(cr, ink);
}

void broadcast(cairo_t* cr, Colour colour) {
  for (const double facing : {0.0, pi}) {
    for (const double radius : {6.5, 11.0}) {
      // Each arc needs its own sub-path, or cairo would join it to the one before with a straight
      // line.
      cairo_new_sub_path(cr);
      cairo_arc(cr, 0, 0, radius, facing - 0.75, facing + 0.75);
    }
  }
  stroke(cr, colour, 2.2);
  circle(cr, {}, 3);
  fillOutlined(cr, colour, outline);
}

void page(cairo_t* cr, Colour colour) {
  polygon(cr, {{-8.5, -11}, {3.5, -11}, {8.5, -6}, {8.5, 11}, {-8.5, 11}});
  fillOutlined(cr, colour, outline);
  for (const double y : {-3.0, 1.5, 6.0}) polyline(cr, {{-4.5, y}, {4.5, y}});
  stroke(cr, ink, 1.6);
}

void arrow(cairo_t* cr, Colour colour, int quarterTurns) {
  // Confines the turn to this function. 0 points right, 1 down, 2 left and 3 up.
  const Saved saved(cr);
  cairo_rotate(cr, quarterTurns * pi / 2);
  polygon(cr, {{-10, -4}, {0, -4}, {0, -10}, {11, 0}, {0, 10}, {0, 4}, {-10, 4}});
  fillOutlined(cr, colour, outline);
}

}  // namespace art::interface::pictogram
