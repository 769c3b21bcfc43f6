#include <array>
#include <string>

#include "art/interface/catalogue.h"
#include "art/interface/pictograms.h"
#include "art/interface/sky.h"
#include "art/interface/style.h"
#include "frontend/layout.h"
#include "frontend/sprites.h"

// The tables in which the bindings screens place their glyphs.

namespace art::interface {
namespace {

namespace layout = frontend::layout;

constexpr Box sheet{112, 66, 912, 520};
constexpr double signX = 156;
constexpr double captionX = 188;

struct Row {
  pictogram::Paint sign;
  std::string_view name;
  std::string_view remark;
};

constexpr std::array<Row, 6> controls{{
    {pictogram::fist, "Attack", "Press again to chain a combo"},
    {pictogram::shield, "Guard", "Hold: a hit on your guard hurts less"},
    {pictogram::bolt, "Charge", "Hold to gather ki"},
    {pictogram::comet, "Ki blast", "Costs 5 ki"},
    {pictogram::dash, "Teleport", "Costs 30 ki"},
    {pictogram::flame, "Transform", "Costs 100 ki; some fighters only"},
}};

/// What is held between the charge and the ki blast.
enum class Way { none, down, up, towardOpponent };

struct SpecialRow {
  std::string_view remark;
  Way way;
  std::string_view heading;  ///< Over this row and the next ones: where they are cast. Empty for the same as above.
};

constexpr std::array<SpecialRow, 4> specials{{
    {"Down", Way::down, "IN FLIGHT"},
    {"No direction", Way::none, "IN FLIGHT OR ON THE GROUND"},
    {"Up", Way::up},
    {"Toward the opponent", Way::towardOpponent, "ON THE GROUND"},
}};

/// Two lines of small print under the last row.
void footnotes(cairo_t* cr, double y, std::string_view first, std::string_view second) {
  caption(cr, first, {sheet.centre().x, y}, 14, mist);
  caption(cr, second, {sheet.centre().x, y + 21}, 14, mist);
}

void paintSheet(cairo_t* cr, std::string_view title) {
  {
    const Placed screen(cr, {}, layout::bindingsRoom.x / layout::menuRoom.x);
    paintSky(cr, Hour::night);
    titleTab(cr, title);
    footer(cr);
  }
  panel(cr, sheet, 1.6);
  for (int side = 0; side < 2; ++side) {
    const Placed placed(cr, {layout::bindingsColumns[side], sheet.top});
    plate(cr, around(84, 14), sideTones[side], cream, 1.5);
    label(cr, "PLAYER " + std::to_string(side + 1), {}, 19, white);
  }
}

void paintRow(cairo_t* cr, const Row& row, double y) {
  rectangle(cr, {sheet.left + 14, y - 29, sheet.right - 14, y + 29}, 6);
  fill(cr, night.light.withAlpha(0.5));
  label(cr, row.name, {captionX, y - 9}, 22, white, Align::left);
  caption(cr, row.remark, {captionX, y + 14}, 13, mist, Align::left);
  const Placed placed(cr, {signX, y}, 1.45);
  row.sign(cr, brass.body);
}

void paintControls(cairo_t* cr) {
  paintSheet(cr, "CONTROLS");
  footnotes(cr, 486, "Move with the left stick, W A S D or the arrow keys. Jump with the bottom button, W or Up.",
            "Pause with Start on a pad, or Esc for the player on W A S D and Enter for the one on the arrow keys.");
  for (std::size_t row = 0; row < controls.size(); ++row) paintRow(cr, controls[row], layout::controlsRows[row]);
}

/// An arrow that points at the opponent, a figure in the other side's colour: the way depends on where the opponent
/// stands, so no arrow alone could show it.
void paintTowardOpponent(cairo_t* cr, int side, Vec2 at) {
  {
    const Placed placed(cr, at + Vec2{-12, 0}, 1.1);
    pictogram::arrow(cr, brass.body, 0);
  }
  const Placed figure(cr, at + Vec2{15, 0});
  const Colour opponent = sideTones[1 - side].body;
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 13, 11, pi, 2 * pi);
  cairo_close_path(cr);
  fillOutlined(cr, opponent, 2.5);
  circle(cr, {0, -5}, 6.5);
  fillOutlined(cr, opponent, 2.5);
}

/// Stands between the two glyphs.
void paintWay(cairo_t* cr, Way way, int side, Vec2 at) {
  switch (way) {
    case Way::none: label(cr, "+", at, 28, brass.body); break;
    case Way::towardOpponent: paintTowardOpponent(cr, side, at); break;
    case Way::down:
    case Way::up: {
      const Placed placed(cr, at, 1.4);
      pictogram::arrow(cr, brass.body, way == Way::down ? 1 : 3);
      break;
    }
  }
}

/// The bed in which a row's two keys lie, close around them: the keys of special 2 are pressed together, with
/// nothing held between them, and lie closer than the others, so their shorter bed shows them as one chord in the
/// middle of the column. Side 2's keys may shift a little when it is on the keyboard: the bed takes the mean.
void paintKeyBed(cairo_t* cr, const layout::SpecialsRow& row, int side) {
  constexpr double reach = 30;  // half a key at the size the screen shows it, and a margin
  const double right = row.blast[side] + (side == 1 ? row.keysShift / 2 : 0) + reach;
  rectangle(cr, {row.charge[side] - reach, row.y - 24, right, row.y + 24}, 10);
  fill(cr, night.shade.withAlpha(0.7));
}

void paintSpecials(cairo_t* cr) {
  paintSheet(cr, "SPECIALS");
  footnotes(cr, 486, "With more than 100 ki: hold Charge, hold the direction, then press Ki blast.",
            "On the keyboard player 1 also has direct keys: Z for 2, X for 3, and V for 1 or 4.");
  for (std::size_t i = 0; i < specials.size(); ++i) {
    const layout::SpecialsRow& place = layout::specialsRows[i];
    if (!specials[i].heading.empty()) {
      caption(cr, specials[i].heading, {sheet.left + 18, place.y - 44}, 15, brass.body, Align::left);
    }
    const std::string number = std::to_string(i + 1);
    paintRow(cr, {pictogram::star, "Special " + number, specials[i].remark}, place.y);
    caption(cr, number, {signX, place.y}, 20, ink);
    for (int side = 0; side < 2; ++side) {
      paintKeyBed(cr, place, side);
      paintWay(cr, specials[i].way, side, {(place.charge[side] + place.blast[side]) / 2, place.y});
    }
  }
}

}  // namespace

void addBindingsScreens(Catalogue& catalogue) {
  catalogue.emplace(&frontend::bgControls, backdrop(layout::bindingsRoom, paintControls));
  catalogue.emplace(&frontend::bgSpecials, backdrop(layout::bindingsRoom, paintSpecials));
}

}  // namespace art::interface
