/*
 * Hints are set out along the bottom of the running room and drawn as a button glyph with a
 * caption. Sizes and places are multiplied by the room's menu unit, and the glyph is looked up on
 * each draw from the device its side is using.
 */
#include "frontend/hints.h"

#include <string>

#include "core/rooms.h"
#include "frontend/layout.h"

namespace frontend {

void drawHint(engine::Layer& layer, const engine::World& world, const ShownHint& shown) {
  const double unit = layout::menuUnitIn(world.room().size);
  // A room 640 wide has a unit of 0.5, so the glyph is drawn at 0.25 and the caption at size 10.
  const double scale = 0.5 * unit;
  const Hint& hint = *shown.hint;
  layer.emplace_back(
      engine::SpriteDraw{hint.glyphs.of(core::deviceOf(world.input, shown.side)), 0, shown.at, {scale, scale}});
  // The caption starts 10 units past the glyph's right edge. In a room 1280 wide, a glyph of width
  // 76 puts it 76 / 2 * 0.5 + 10 = 29 right of the glyph's middle.
  layer.emplace_back(engine::TextDraw{.text = std::string(hint.caption),
                                      .position = {shown.at.x + hint.glyphWidth / 2 * scale + 10 * unit, shown.at.y},
                                      .size = 20 * unit,
                                      .align = engine::Align::left});
}

void HintIcon::draw(engine::Layer& layer) const {
  for (const ShownHint& shown : shown_) drawHint(layer, world, shown);
}

void placeHints(const core::Context& context, std::initializer_list<const Hint*> hints) {
  const double unit = layout::menuUnitIn(context.world.room().size);
  int place = 0;
  for (const Hint* hint : hints) context.world.create<HintIcon>(context, *hint, layout::hints[place++] * unit);
}

void placeMenuHints(const core::Context& context) {
  if (context.globals.room_behind_pause != core::room::Fight_LocalVS) {
    placeHints(context, {&moveHint, &selectHint, &backHint});
    return;
  }
  // Side 2 steers too, and is shown its own keys on the right.
  const double unit = layout::menuUnitIn(context.world.room().size);
  int place = 0;
  // Each pair becomes one widget that draws both sides' hints. The first stands at x 56 for side 1
  // and 874 for side 2, before scaling. Only the way back differs between the sides.
  for (const auto& [side1, side2] : {std::pair{&moveHint, &moveHint}, std::pair{&selectHint, &selectHint},
                                     std::pair{&backHint, &side2MenuBackHint}}) {
    const engine::Vec2 at = layout::hints[place] * unit;
    context.world.create<HintIcon>(
        context, side1->kind, at,
        std::vector<ShownHint>{{side1, core::Controller::side1, at},
                               {side2, core::Controller::side2, layout::side2Hints[place] * unit}});
    ++place;
  }
}

}  // namespace frontend
