/*
 * Paints pad buttons and keyboard keys about the origin. Functions such as key, shoulder and stick
 * return a Paint, a closure that draws one glyph, and both and cluster join such closures into
 * groups. The raised controls share cap, whose face stands 3 units above the origin, which is why
 * key, letterButton and stick write their names at y -3. addGlyphs turns each Paint into artwork
 * with common bounds and density.
 */
#include <functional>

#include "art/interface/catalogue.h"
#include "art/interface/pictograms.h"
#include "art/interface/style.h"
#include "frontend/sprites.h"

// Pad buttons and keys, about 70 units high.

namespace art::interface {
namespace {

using Paint = std::function<void(cairo_t*)>;

// For the controls of a pad; ivory below is for keys.
constexpr Tones slate{rgb(0xb9b2e0), rgb(0x575090), rgb(0x322c5c)};
constexpr Tones ivory{white, rgb(0xf3eee4), rgb(0xa9a2c0)};

/// A cap whose shape is `outline`, standing on its own side wall.
void cap(cairo_t* cr, const Tones& tones, const Paint& outline) {
  {
    // The wall is painted first and the face over it, 7 units higher, so only the wall's lower
    // edge stays in sight. The outline is laid anew for each coat because painting uses up the
    // path.
    const Placed wall(cr, {0, 4});
    outline(cr);
    fillOutlined(cr, tones.shade, 3);
  }
  const Placed top(cr, {0, -3});
  outline(cr);
  fillOutlined(cr, tones.body, 3);
  outline(cr);
  stroke(cr, tones.light, 2.5);
}

// The closure keeps the name as a view, not a copy of its letters, so the text must outlive the
// Paint. String literals, as in addGlyphs, do.
Paint key(std::string_view name, double size = 42, double halfWidth = 29) {
  return [=](cairo_t* cr) {
    cap(cr, ivory, [halfWidth](cairo_t* c) { rectangle(c, around(halfWidth, 27), 8); });
    caption(cr, name, {0, -3}, size, ink);
  };
}

/// An arrow key, pointing `quarterTurns` clockwise from the right.
Paint arrowKey(int quarterTurns) {
  return [quarterTurns](cairo_t* cr) {
    key("")(cr);
    const Placed top(cr, {0, -3});
    // Positive angles turn clockwise in cairo's y-down space: 1 points down, 2 left and 3 up.
    cairo_rotate(cr, quarterTurns * pi / 2);
    polygon(cr, {{17, 0}, {1, -16}, {1, -6}, {-15, -6}, {-15, 6}, {1, 6}, {1, 16}});
    fill(cr, ink);
  };
}

/// Four keys of smaller size, one above the middle one of three, as they lie under the hand.
Paint cluster(const Paint& top, const Paint& left, const Paint& bottom, const Paint& right) {
  // Capturing by value copies the four closures. The pointers taken below refer to those copies,
  // so the cluster stays valid after the arguments are gone.
  return [=](cairo_t* cr) {
    constexpr double size = 0.62;
    // A key 58 units wide shrinks to about 36, so a step of 39 leaves some 3 units between
    // neighbours. With its wall it is 61 high, or 37.8 when shrunk, which just fits the 38 between
    // the two rows.
    constexpr double across = 39;
    constexpr double down = 19;
    for (const auto& [paint, at] : {std::pair{&top, Vec2{0, -down}}, std::pair{&left, Vec2{-across, down}},
                                    std::pair{&bottom, Vec2{0, down}}, std::pair{&right, Vec2{across, down}}}) {
      const Placed placed(cr, at, size);
      (*paint)(cr);
    }
  };
}

/// A wide key that bears a hooked line with an arrowhead at its left end.
Paint enterKey() {
  return [](cairo_t* cr) {
    key("", 1, 36)(cr);
    polyline(cr, {{-10, 0}, {19, 0}, {19, -16}});
    stroke(cr, ink, 6);
    polygon(cr, {{-23, 0}, {-7, -12}, {-7, 12}});
    fill(cr, ink);
  };
}

/// A wide key that bears a tag pointing left with a cross in it, unlike any arrow key.
Paint eraseKey() {
  return [](cairo_t* cr) {
    key("", 1, 36)(cr);
    polygon(cr, {{-24, -3}, {-11, -17}, {22, -17}, {22, 11}, {-11, 11}});
    stroke(cr, ink, 4.5);
    // The cross is centred on {5, -3}, level with the middle of the tag and of the key's face.
    polyline(cr, {{-1, -10}, {11, 4}});
    polyline(cr, {{11, -10}, {-1, 4}});
    stroke(cr, ink, 4.5);
  };
}

void roundCap(cairo_t* cr) {
  cap(cr, slate, [](cairo_t* c) { circle(c, {}, 30); });
}

Paint letterButton(std::string_view letter) {
  return [letter](cairo_t* cr) {
    roundCap(cr);
    caption(cr, letter, {0, -3}, 44, white);
  };
}

// The shape must only lay a path: the stroke here gives every symbol the same white line, and a
// shape that painted itself would leave nothing to stroke.
Paint shapeButton(const Paint& shape) {
  return [shape](cairo_t* cr) {
    roundCap(cr);
    const Placed top(cr, {0, -3});
    shape(cr);
    stroke(cr, white, 5);
  };
}

void cross(cairo_t* cr) {
  polyline(cr, {{-12, -12}, {12, 12}});
  polyline(cr, {{12, -12}, {-12, 12}});
}

Paint shoulder(std::string_view name) {
  return [name](cairo_t* cr) {
    cap(cr, slate, [](cairo_t* c) { rectangle(c, around(36, 21), 13); });
    caption(cr, name, {0, -3}, 36, white);
  };
}

Paint trigger(std::string_view name) {
  return [name](cairo_t* cr) {
    cap(cr, slate, [](cairo_t* c) {
      blob(c, {{-32, 26}, {-32, 26}, {-28, -16}, {0, -28}, {28, -16}, {32, 26}, {32, 26}});
    });
    // The cap is narrower at the top than at the foot, so the name sits 4 units lower than on the
    // other caps.
    caption(cr, name, {0, 1}, 36, white);
  };
}

Paint stick(std::string_view name) {
  return [name](cairo_t* cr) {
    roundCap(cr);
    circle(cr, {0, -3}, 22);
    stroke(cr, slate.light, 2.5);
    caption(cr, name, {0, -3}, 26, white);
  };
}

void directionPad(cairo_t* cr) {
  rectangle(cr, around(32, 12), 4);
  rectangle(cr, around(12, 32), 4);
  fillOutlined(cr, slate.body, 3, slate.light);
  // Only the upper and lower arms get an arrowhead; side -1 flips the same triangle upward.
  for (const double side : {-1.0, 1.0}) polygon(cr, {{-8, side * 15}, {0, side * 27}, {8, side * 15}});
  fill(cr, white);
}

/// The small button in the middle of a pad, with three lines on it.
void startButton(cairo_t* cr) {
  cap(cr, slate, [](cairo_t* c) { rectangle(c, around(25, 17), 17); });
  // The three lines lie evenly about y -3, the middle of the raised face.
  for (const double y : {-10.0, -3.0, 4.0}) polyline(cr, {{-10, y}, {10, y}});
  stroke(cr, white, 3.5);
}

void pointer(cairo_t* cr) {
  // The tip is at {-18, -30}, not at the origin, which matters to whoever places the sprite.
  polygon(cr, {{-18, -30}, {24, 8}, {6, 10}, {15, 28}, {5, 33}, {-5, 14}, {-18, 26}});
  fillOutlined(cr, white, 3);
}

// The direction multiplies the horizontal coordinates, so it must be 1 or -1: another value would
// stretch the arrow, and 0 would flatten it.
Paint tapArrow(double direction) {
  return [direction](cairo_t* cr) {
    cap(cr, brass, [](cairo_t* c) { rectangle(c, around(36, 28), 10); });
    polygon(cr, {{-11 * direction, -20}, {16 * direction, -3}, {-11 * direction, 14}});
    fill(cr, ink);
  };
}

// The second shift undoes the first and goes as far again, so 41 puts the centres at -41 and 41.
// Shoulders 72 wide then have 10 units between them and reach 77, within the 82 of the bounds. The
// last shift stays in force on return, so a caller that paints on needs a Placed around this.
Paint both(const Paint& left, const Paint& right, double offset) {
  return [=](cairo_t* cr) {
    cairo_translate(cr, -offset, 0);
    left(cr);
    cairo_translate(cr, 2 * offset, 0);
    right(cr);
  };
}

}  // namespace

void addGlyphs(Catalogue& catalogue) {
  using namespace frontend;
  // still keeps its own copy of each Paint, so the artwork does not depend on this list once the
  // function returns.
  const std::initializer_list<std::pair<const engine::Sprite*, Paint>> glyphs{
      {&XboxOne_A, letterButton("A")},
      {&XboxOne_B, letterButton("B")},
      {&XboxOne_X, letterButton("X")},
      {&XboxOne_Y, letterButton("Y")},
      {&XboxOne_LB, shoulder("LB")},
      {&XboxOne_RB, shoulder("RB")},
      {&XboxOne_LT, trigger("LT")},
      {&XboxOne_RT, trigger("RT")},
      {&XboxOne_Right_Stick, stick("RS")},
      {&LB_RB, both(shoulder("LB"), shoulder("RB"), 41)},
      {&PS4_Cross, shapeButton(cross)},
      {&PS4_Circle, shapeButton([](cairo_t* cr) { circle(cr, {}, 15); })},
      {&PS4_Square, shapeButton([](cairo_t* cr) { rectangle(cr, around(13, 13)); })},
      {&PS4_Triangle, shapeButton([](cairo_t* cr) {
         polygon(cr, {{0, -16}, {15, 10}, {-15, 10}});
       })},
      {&PS4_L1, shoulder("L1")},
      {&PS4_R1, shoulder("R1")},
      {&PS4_L2, trigger("L2")},
      {&PS4_R2, trigger("R2")},
      {&PS4_Right_Stick, stick("R3")},
      {&L1_R1, both(shoulder("L1"), shoulder("R1"), 41)},
      {&Keyboard_Enter, enterKey()},
      {&Keyboard_Backspace, eraseKey()},
      {&Keyboard_Esc, key("Esc", 34, 36)},
      {&Keyboard_Space, key("Space", 25, 39)},
      {&Keyboard_H, key("H")},
      {&Keyboard_Black_R, key("R")},
      {&Keyboard_Black_T, key("T")},
      {&Keyboard_Black_Y, key("Y")},
      {&Keyboard_Black_F, key("F")},
      {&Keyboard_Black_G, key("G")},
      {&Keyboard_Black_J, key("J")},
      {&Keyboard_Black_K, key("K")},
      {&Keyboard_Black_L, key("L")},
      {&Keyboard_Black_B, key("B")},
      {&Keyboard_Black_N, key("N")},
      {&Keyboard_Black_M, key("M")},
      {&G_F, both(key("F"), key("G"), 34)},
      {&sKeysWS, both(key("W"), key("S"), 34)},
      {&sKeysUpDown, both(arrowKey(3), arrowKey(1), 34)},
      {&sKeysWASD, cluster(key("W", 52), key("A", 52), key("S", 52), key("D", 52))},
      {&sArrowKeys, cluster(arrowKey(3), arrowKey(2), arrowKey(1), arrowKey(0))},
      {&sPadStart, startButton},
      {&sKeysRT, both(key("R"), key("T"), 34)},
      {&sLT_RT, both(trigger("LT"), trigger("RT"), 41)},
      {&sL2_R2, both(trigger("L2"), trigger("R2"), 41)},
      {&Arrow_Left, tapArrow(-1)},
      {&Arrow_Right, tapArrow(1)},
      {&sDirectionPad, directionPad},
      {&sPointer, pointer},
  };
  // They are shown at half to seven eighths of a pixel to the unit.
  for (const auto& [sprite, paint] : glyphs) catalogue.emplace(sprite, still(around(82, 40), 0.875, paint));
}

}  // namespace art::interface
