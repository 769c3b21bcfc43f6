
/*
 * Two screens picture the buttons of both sides in two columns, one for the basic moves and one
 * for the specials. The shared base handles escape and, on each draw, passes each side's current
 * device to the derived screen's drawColumn, which picks the matching glyphs. Entering either room
 * creates the screen first and then a back button that calls the same goBack as escape does.
 */
#include "core/sounds.h"
#include "frontend/hints.h"
#include "frontend/rooms.h"

namespace frontend {
namespace {

constexpr engine::Kind objControlsDraw1{"objControlsDraw1"};
constexpr engine::Kind objControlsDraw2{"objControlsDraw2"};

constexpr Glyphs attack{&XboxOne_X, &PS4_Square, &Keyboard_Black_R, &Keyboard_Black_J};
constexpr Glyphs block{&XboxOne_B, &PS4_Circle, &Keyboard_Black_T, &Keyboard_Black_K};
constexpr Glyphs charge{&XboxOne_RB, &PS4_R1, &Keyboard_Black_Y, &Keyboard_Black_L};
constexpr Glyphs kiBlast{&XboxOne_Y, &PS4_Triangle, &Keyboard_Black_F, &Keyboard_Black_B};
constexpr Glyphs teleport{&XboxOne_LB, &PS4_L1, &Keyboard_Black_G, &Keyboard_Black_N};
constexpr Glyphs transform{&XboxOne_Right_Stick, &PS4_Right_Stick, &Keyboard_H, &Keyboard_Black_M};

/// Shows both sides' buttons, each on the device that the side would fight with right now.
class BindingsScreen : public Widget {
 public:
  using Widget::Widget;

  void onStep() override {
    if (side1().pressed(input_escape)) goBack();
    if (isLocalVersus() && side2().pressed(input_escape)) goBack();
  }

  void draw(engine::Layer& layer) const override {
    // The device is asked for anew on each draw, so the pictures follow a change of device while
    // the screen is open.
    drawColumn(layer, 0, side1().device());
    drawColumn(layer, 1, side2().device());
  }

  void goBack() const {
    play(core::soundBack);
    world.goTo(core::room::PauseControls3);
  }

 protected:
  virtual void drawColumn(engine::Layer& layer, int column, core::Device device) const = 0;

  static void drawGlyph(engine::Layer& layer, const engine::Sprite* glyph, engine::Vec2 at) {
    layer.emplace_back(engine::SpriteDraw{glyph, 0, at, {0.7, 0.7}});
  }
};

class ControlsScreen : public BindingsScreen {
 public:
  explicit ControlsScreen(const core::Context& inContext) : BindingsScreen(inContext, objControlsDraw1) {}

 private:
  void drawColumn(engine::Layer& layer, int column, core::Device device) const override {
    int row = 0;
    // The order here sets the order on the screen, with attack at y 118 and transform at 440. Six
    // entries use up the six controlsRows exactly, so another button needs another row in the
    // layout.
    for (const Glyphs& glyphs : {attack, block, charge, kiBlast, teleport, transform}) {
      drawGlyph(layer, glyphs.of(device), {layout::bindingsColumns[column], layout::controlsRows[row++]});
    }
  }
};

class SpecialsScreen : public BindingsScreen {
 public:
  explicit SpecialsScreen(const core::Context& inContext) : BindingsScreen(inContext, objControlsDraw2) {}

 private:
  void drawColumn(engine::Layer& layer, int column, core::Device device) const override {
    // Only the second row has a shift other than zero: there side 2's blast glyph moves from 826
    // to 820.
    const bool shifted = column == 1 && !device.isPad() && !world.input.padConnected(0);
    for (const layout::SpecialsRow& row : layout::specialsRows) {
      drawGlyph(layer, charge.of(device), {row.charge[column], row.y});
      drawGlyph(layer, kiBlast.of(device), {row.blast[column] + (shifted ? row.keysShift : 0), row.y});
    }
  }
};

void placeWaysBack(const core::Context& context, const BindingsScreen& screen) {
  // The action keeps a reference to the screen, so the screen must exist for as long as the button
  // can be used.
  context.world.create<BackButton>(context, [&screen] { screen.goBack(); });
  placeHints(context, {&escapeHint});
}

}  // namespace

void enterControlsScreen(const core::Context& context) {
  placeWaysBack(context, context.world.create<ControlsScreen>(context));
}

void enterSpecialsScreen(const core::Context& context) {
  placeWaysBack(context, context.world.create<SpecialsScreen>(context));
}

}  // namespace frontend
