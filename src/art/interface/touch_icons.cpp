/*
 * Adds the touch controls to the catalogue: round buttons with a pictogram, numbered specials and
 * a direction cross. Each is painted at full strength by translucent's callback and then laid down
 * as a whole at reduced opacity. glass gives the buttons and the arms of the cross the same body
 * and rim, and the sign goes on top.
 */
#include <string>

#include "art/interface/catalogue.h"
#include "art/interface/pictograms.h"
#include "art/interface/style.h"
#include "frontend/sprites.h"

namespace art::interface {
namespace {

/// Faint enough for the fight to be read through it.
template <class Paint>
Artwork translucent(double radius, Paint paint) {
  // The extra 2 units hold the outer half of the glass outline, which reaches 1.3 past the radius.
  return still(around(radius + 2, radius + 2), 2, [paint](cairo_t* cr) {
    // The group gathers the whole icon before the opacity is applied once. Fading each layer by
    // itself would let the outline and the glass show through the sign.
    cairo_push_group(cr);
    paint(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.52);
  });
}

/// Uses up the path.
void glass(cairo_t* cr, Colour rim) {
  setColour(cr, ink.withAlpha(0.3));
  // The path is kept through the fill and the ink stroke for the last stroke, which leaves 0.7 of
  // ink on either side of the rim.
  cairo_fill_preserve(cr);
  setColour(cr, ink);
  cairo_set_line_width(cr, 2.6);
  cairo_stroke_preserve(cr);
  stroke(cr, rim, 1.2);
}

void paintButton(cairo_t* cr, double radius, pictogram::Paint sign, Colour colour) {
  circle(cr, {}, radius);
  glass(cr, colour);
  // Signs are about 24 units across, so they fill the same share of a button of any size: at
  // radius 28 the scale is about 1.47 and the sign some 35 wide.
  const Placed placed(cr, {}, radius / 19);
  sign(cr, colour);
}

Artwork button(double radius, pictogram::Paint sign, Colour colour = white) {
  return translucent(radius, [=](cairo_t* cr) { paintButton(cr, radius, sign, colour); });
}

Artwork special(int number) {
  return translucent(17, [number](cairo_t* cr) {
    paintButton(cr, 17, pictogram::star, brass.light);
    // Comes after the button, as the number stands on the star.
    caption(cr, std::to_string(number), {}, 14, ink);
  });
}

void paintCross(cairo_t* cr) {
  for (int turn = 0; turn < 4; ++turn) {
    // Each turn starts from the unrotated context. Without the restore the rotations would add up,
    // and arms would land on each other.
    const Saved saved(cr);
    cairo_rotate(cr, turn * pi / 2);
    // One arm, pointing right, with its inner point 9 from the middle so that the four arms stay
    // apart.
    polygon(cr, {{9, 0}, {25, -17}, {56, -17}, {59, -14}, {59, 14}, {56, 17}, {25, 17}});
    glass(cr, white);
    polygon(cr, {{36, -8}, {47, 0}, {36, 8}});
    fillOutlined(cr, white, 1);
  }
}

}  // namespace

void addTouchIcons(Catalogue& catalogue) {
  using namespace frontend;
  catalogue.insert({
      {&sTouchCross, translucent(60, paintCross)},
      {&sTouchCharge, button(17, pictogram::bolt)},
      {&sTouchTeleport, button(17, pictogram::dash)},
      {&sTouchTransform, button(17, pictogram::flame, brass.light)},
      {&sTouchPunch, button(28, pictogram::fist)},
      {&sTouchGuard, button(18, pictogram::shield)},
      {&sTouchShoot, button(21, pictogram::comet)},
      {&sTouchPause, button(14, pictogram::pause)},
      {&sTouchSpecial1, special(1)},
      {&sTouchSpecial2, special(2)},
      {&sTouchSpecial3, special(3)},
      {&sTouchSpecial4, special(4)},
  });
}

}  // namespace art::interface
