/*
 * Draws the shared parts of the menus: plates, panels, three kinds of lettering, and the ornaments
 * made from them. The pieces build on each other, so the emblem turns up in the trophy and in the
 * title tab, and the tab is a plate with a headline. Each piece lays a path and then uses it up
 * with a fill or a stroke, so a shape that needs several layers is laid again or preserved. Layers
 * go from back to front, and changing their order changes what stays visible.
 */
#include "art/interface/style.h"

#include "art/interface/pictograms.h"

namespace art::interface {
namespace {

// Sideways shift per unit of height, shared by boxes and letters so that both lean alike.
constexpr double slant = 0.2;

void leaningText(cairo_t* cr, std::string_view text, Vec2 at, double size, Align align) {
  const Saved saved(cr);
  // Maps x to x - 0.2 * y, so a point 10 above `at` moves 2 to the right. The text is laid at the
  // origin of this matrix; laid at `at` instead, it would also be shifted by its own height in the
  // room.
  const cairo_matrix_t shear{1, 0, -slant, 1, at.x, at.y};
  cairo_transform(cr, &shear);
  textPath(cr, text, {}, size, align);
}

constexpr Box inset(const Box& box, double by) {
  return {box.left + by, box.top + by, box.right - by, box.bottom - by};
}

}  // namespace

void leaningBox(cairo_t* cr, const Box& box) {
  // Half the shift goes to each edge, so the box keeps its place at mid height: 48 high, its top
  // moves 4.8 right and its bottom 4.8 left.
  const double lean = box.height() / 2 * slant;
  polygon(cr, {{box.left + lean, box.top},
               {box.right + lean, box.top},
               {box.right - lean, box.bottom},
               {box.left - lean, box.bottom}});
}

void plate(cairo_t* cr, const Box& box, const Tones& tones, Colour rim, double rimWidth) {
  leaningBox(cr, box);
  fillOutlined(cr, rim, rimWidth * 1.3);
  // The face is smaller by the rim's width on each side and covers the rest of the rim's colour.
  leaningBox(cr, inset(box, rimWidth));
  // The two stops at 0.48 and 0.5 almost meet, which gives a crisp break at mid height in place of
  // a smooth fade.
  setLinear(cr, {0, box.top}, {0, box.bottom},
            {{0, tones.light},
             {0.48, mix(tones.light, tones.body, 0.7)},
             {0.5, tones.body},
             {1, mix(tones.body, tones.shade, 0.8)}});
  cairo_fill(cr);
}

void panel(cairo_t* cr, const Box& box, double edge) {
  rectangle(cr, box, 5 * edge);
  fill(cr, night.shade.withAlpha(0.95));
  // fill and stroke use up the path, so the box is laid again for each layer. The brass line
  // covers the middle third of the ink one.
  rectangle(cr, box, 5 * edge);
  stroke(cr, ink, 3 * edge);
  rectangle(cr, box, 5 * edge);
  stroke(cr, brass.body, edge);
}

void caption(cairo_t* cr, std::string_view text, Vec2 at, double size, Colour colour, Align align) {
  textPath(cr, text, at, size, align);
  fill(cr, colour);
}

void label(cairo_t* cr, std::string_view text, Vec2 at, double size, Colour colour, Align align) {
  leaningText(cr, text, at, size, align);
  fillOutlined(cr, colour, size * 0.12);
}

void headline(cairo_t* cr, std::string_view text, Vec2 at, double size, Align align) {
  const Vec2 drop = Vec2{0.025, 0.07} * size;
  // Both ink layers come before any colour. If the front letters' ink came later, it would cover
  // part of the red shadow.
  leaningText(cr, text, at + drop, size, align);
  fillOutlined(cr, ink, size * 0.095);
  leaningText(cr, text, at, size, align);
  fillOutlined(cr, ink, size * 0.095);
  leaningText(cr, text, at + drop, size, align);
  fillOutlined(cr, red.shade, size * 0.018, red.shade);
  leaningText(cr, text, at, size, align);
  // Spans about the height of the capitals, with a sharp change just below the middle.
  setLinear(cr, at - Vec2{0, size * 0.33}, at + Vec2{0, size * 0.33},
            {{0, white}, {0.52, brass.light}, {0.53, brass.body}, {1, brass.shade}});
  // The stroke uses the gradient too and thickens the letters by 0.018 of the size, as the red
  // shadow was. fillOutlined would replace the gradient with flat colours.
  cairo_set_line_width(cr, size * 0.036);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
}

void wing(cairo_t* cr, const Tones& tones) {
  const std::array<Colour, 3> colours{tones.light, tones.body, tones.shade};
  // From the lowest and shortest feather to the top one, so that the longest, with its tip at
  // (104, -32), lies in front.
  for (int i = 2; i >= 0; --i) {
    const Vec2 root{0, -8.0 + 11 * i};
    const Vec2 tip{104.0 - 22 * i, -32.0 + 22 * i};
    blob(cr, {root, root, mix(root, tip, 0.55) + Vec2{0, 3}, tip, tip, mix(root, tip, 0.74) + Vec2{0, 16},
              root + Vec2{0, 15}, root + Vec2{0, 15}});
    fillOutlined(cr, colours[i], 3.5);
  }
}

void emblem(cairo_t* cr) {
  circle(cr, {}, 29);
  fillOutlined(cr, brass.body, 2.5);
  circle(cr, {}, 25.5);
  setLinear(cr, {0, -25}, {0, 25}, {{0, blue.shade}, {0.6, blue.body}, {1, blue.light}});
  // Keeps the circle for the ink ring that follows.
  cairo_fill_preserve(cr);
  stroke(cr, ink, 1.5);
  const Placed placed(cr, {0, 0.5}, 1.75);
  pictogram::fist(cr, cream);
}

void trophy(cairo_t* cr) {
  for (const double side : {-1.0, 1.0}) {
    // A negative x scale mirrors the left wing. The wings come before the cup, which hides their
    // roots.
    const Placed placed(cr, {side * 22, -76}, Vec2{side * 0.44, 0.5});
    wing(cr, {white, cream, mist});
  }
  const auto cup = [cr] {
    blob(cr, {{-28, -98},
              {-28, -98},
              {28, -98},
              {28, -98},
              {23, -64},
              {6, -46},
              {6, -30},
              {17, -18},
              {17, -18},
              {-17, -18},
              {-17, -18},
              {-6, -30},
              {-6, -46},
              {-23, -64}});
  };
  cup();
  fillOutlined(cr, brass.body, 2);
  cup();
  // Pairs of stops 0.01 apart make hard bands across the metal: a bright strip from about x -20 to
  // -13, and shade from x 7 on.
  setLinear(cr, {-28, 0}, {28, 0},
            {{0.14, brass.body},
             {0.15, brass.light},
             {0.27, brass.light},
             {0.28, brass.body},
             {0.62, brass.body},
             {0.63, brass.shade}});
  cairo_fill(cr);
  rectangle(cr, {-31, -103, 31, -96}, 3);
  fillOutlined(cr, brass.light, 2);
  rectangle(cr, {-24, -18, 24, 0}, 2);
  fillOutlined(cr, night.light, 2);
  rectangle(cr, {-13, -13, 13, -5}, 1);
  fill(cr, brass.body);
  const Placed placed(cr, {0, -75}, 0.42);
  emblem(cr);
}

void titleTab(cairo_t* cr, std::string_view title, double width) {
  // Starts at x -20 so that the slanted left end lies outside the room.
  plate(cr, {-20, 10, width, 58}, night, brass.body, 2.5);
  // Starts at x 76, clear of the emblem, which reaches 40 + 31.5 * 0.8, about 65.
  headline(cr, title, {76, 33}, 31, Align::left);
  const Placed placed(cr, {40, 34}, 0.8);
  emblem(cr);
}

void footer(cairo_t* cr) {
  rectangle(cr, {0, 672, 1280, 720});
  fill(cr, ink);
  rectangle(cr, {0, 670, 1280, 672});
  fill(cr, brass.body);
}

}  // namespace art::interface
