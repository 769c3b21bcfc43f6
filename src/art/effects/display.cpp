/*
 * Paints the banners, flashes and bar trims of the overlay. The banners are built from lean,
 * wingedRibbon and headline, with the round or player number baked in as a template argument so
 * that the painter stays a plain function pointer. The trims share bezel, which leaves a hole for
 * the bar. Nothing here moves with time; where the picture number is used, it picks a level or a
 * bar height.
 */
#include <string>

#include "art/effects/catalogue.h"
#include "art/effects/shapes.h"
#include "core/sprites.h"

// What is painted on the overlay in a fight: banners, flashes, and the trim of the bars.

namespace art::effects {
namespace {

constexpr Colour plate = rgb(0x221c3d);
constexpr Colour brass = rgb(0xf2c764);
constexpr double slant = 0.2;

void lean(cairo_t* cr) {
  // Maps x to x - 0.2 * y, so what lies above the origin moves right: y = -30 shifts by 6.
  const cairo_matrix_t shear{1, 0, -slant, 1, 0, 0};
  cairo_transform(cr, &shear);
}

/// Letters with a white upper half, standing on their shadow.
void headline(cairo_t* cr, std::string_view text, Vec2 at, double size, const Palette& palette) {
  textPath(cr, text, at + Vec2{0.04, 0.06} * size, size);
  fill(cr, palette.deep);
  textPath(cr, text, at, size);
  // The stops at 0.52 and 0.53 nearly coincide, which draws a hard line across the letters instead
  // of a blend.
  setLinear(cr, at - Vec2{0, size * 0.33}, at + Vec2{0, size * 0.33},
            {{0, white}, {0.52, mix(white, palette.bright, 0.6)}, {0.53, palette.bright}, {1, palette.body}});
  cairo_fill(cr);
}

/// A dark ribbon with three feathers at either end.
void wingedRibbon(cairo_t* cr, double halfWidth, const Palette& palette) {
  constexpr double halfHeight = 31;
  for (const double side : {-1.0, 1.0}) {
    for (int i = 0; i < 3; ++i) {
      // Side flips y as well as x, so the left end is the right end turned half round: the longest
      // feather starts at y = -26 on the right and at 26 on the left.
      const double top = side * (-halfHeight + 5 + i * 18);
      const double bottom = top + side * 15;
      const double tip = side * (halfWidth + 62 - i * 18);
      polygon(cr, {{side * halfWidth, top}, {tip, top}, {tip - side * 20, bottom}, {side * halfWidth, bottom}});
      fillOutlined(cr, i == 0 ? palette.bright : mix(palette.body, palette.deep, (i - 1) * 0.6), 1.5);
    }
  }
  // Comes after the feathers to cover their roots.
  rectangle(cr, {-halfWidth - 2, -halfHeight - 2, halfWidth + 2, halfHeight + 2});
  fill(cr, ink);
  rectangle(cr, {-halfWidth, -halfHeight, halfWidth, halfHeight});
  fill(cr, palette.body);
  rectangle(cr, {-halfWidth + 2, 2.5 - halfHeight, halfWidth - 2, halfHeight - 2.5});
  fill(cr, plate);
}

template <int round>
void paintRound(cairo_t* cr, Moment /*now*/) {
  lean(cr);
  const Palette& palette = round == 3 ? fire : amber;
  wingedRibbon(cr, 128, palette);
  headline(cr, "ROUND " + std::to_string(round), {-1, -1}, 52, palette);
}

// The table gives side 1 to sWin and side 2 to sLose, so sLose reads PLAYER 2 WINS.
template <int side>
void paintResult(cairo_t* cr, Moment /*now*/) {
  lean(cr);
  const Palette& palette = side == 1 ? gale : scarlet;
  wingedRibbon(cr, 176, palette);
  headline(cr, "PLAYER " + std::to_string(side) + " WINS", {-1, -1}, 44, palette);
}

void paintKiDigit(cairo_t* cr, Moment now) {
  constexpr std::array<Palette, 3> levels{{{scarlet.deep, rgb(0xff4430), rgb(0xffb9a0)},
                                           {fire.deep, rgb(0xff8800), amber.bright},
                                           {amber.deep, rgb(0xffe600), rgb(0xfffbd0)}}};
  // The picture indexes the three palettes directly, so it has to be 0, 1 or 2. Picture 0 shows
  // the digit 1.
  const Palette& palette = levels[now.picture];
  const auto diamond = [&](double radius) { polygon(cr, {{0, -radius}, {radius, 0}, {0, radius}, {-radius, 0}}); };
  diamond(42);
  fillOutlined(cr, palette.body, 4);
  diamond(35);
  fill(cr, plate);
  headline(cr, std::to_string(now.picture + 1), {-1, -1}, 52, palette);
}

/// A brass bezel and a glass over a bar whose top left corner is the origin.
void bezel(cairo_t* cr, Vec2 size, double border) {
  const double middle = size.y / 2;
  // For the health bar this is 3 + 7.5 * 0.8 = 9, so the tips reach x = -9 and 259 and stay within
  // the bounds in the table.
  const double point = border + middle * 0.8;
  polygon(cr, {{-border, -border},
               {size.x + border, -border},
               {size.x + point, middle},
               {size.x + border, size.y + border},
               {-border, size.y + border},
               {-point, middle}});
  fillOutlined(cr, brass, 1.2);
  polygon(cr,
          {{-point, middle}, {size.x + point, middle}, {size.x + border, size.y + border}, {-border, size.y + border}});
  fill(cr, mix(brass, amber.deep, 0.6));
  rectangle(cr, {-1, -1, size.x + 1, size.y + 1});
  fill(cr, ink);
  rectangle(cr, {0, 0, size.x, size.y});
  // Opens the bar's area so that the bar shows through. The ink was one unit larger all round, so
  // a thin dark line remains. The glass has to follow, or it would be erased too.
  erase(cr);
  rectangle(cr, {0, 0, size.x, size.y});
  setLinear(
      cr, {}, {0, size.y},
      {{0, white.withAlpha(0.42)}, {0.42, white.withAlpha(0.14)}, {0.43, ink.withAlpha(0)}, {1, ink.withAlpha(0.28)}});
  cairo_fill(cr);
}

void paintHealthTrim(cairo_t* cr, Moment /*now*/) {
  bezel(cr, {250, 15}, 3);
}

void paintKiTrim(cairo_t* cr, Moment now) {
  bezel(cr, {137.5, now.picture == 0 ? 10.0 : 15.0}, 2.5);
}

// At the flashes' density of 0.1 this comes to 64 x 36 pixels, and one even colour loses nothing
// when stretched.
constexpr Box overlay{0, 0, 640, 360};

// The flashes are of one even colour, which is the cheapest thing to blend over a whole screen.

void paintFlash(cairo_t* cr, Moment /*now*/) {
  rectangle(cr, overlay);
  fill(cr, rgb(0xfffbee, 0.28));
}

void paintSpecialFlash(cairo_t* cr, Moment /*now*/) {
  rectangle(cr, overlay);
  fill(cr, white.withAlpha(0.08));
}

// The longest feather reaches 128 + 62 = 190 and lean adds 0.2 * 26 = 5.2, so a wider ribbon soon
// needs wider bounds.
constexpr Box roundBounds{-200, -35, 200, 35};
constexpr Box resultBounds{-248, -35, 248, 35};

constexpr std::array effects{
    Effect{&core::sRound1, roundBounds, paintRound<1>},
    Effect{&core::sRound2, roundBounds, paintRound<2>},
    Effect{&core::sRound3, roundBounds, paintRound<3>},
    Effect{&core::sWin, resultBounds, paintResult<1>},
    Effect{&core::sLose, resultBounds, paintResult<2>},
    Effect{&core::sprNumber1, around(50), paintKiDigit, 0.8},  // Pixel for pixel at the scale it is shown at.
    Effect{&core::sHealthTrim, {-12, -6, 262, 21}, paintHealthTrim},
    Effect{&core::sKiTrim, {-12, -6, 150, 21}, paintKiTrim},
    Effect{&core::sFlash, overlay, paintFlash, 0.1},
    Effect{&core::sFlash2, overlay, paintSpecialFlash, 0.1},
};

}  // namespace

std::span<const Effect> display() {
  return effects;
}

}  // namespace art::effects
