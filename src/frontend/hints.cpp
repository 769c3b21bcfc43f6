#include "frontend/hints.h"

#include <string>

#include "frontend/layout.h"

namespace frontend {

void HintIcon::draw(engine::Layer& layer) const {
  const double unit = layout::menuUnitIn(world.room().size);
  const double scale = 0.5 * unit;
  const engine::Sprite* glyph = hint_.glyphs.of(core::deviceOf(world.input, side_));
  layer.emplace_back(engine::SpriteDraw{glyph, 0, position(), {scale, scale}});
  layer.emplace_back(engine::TextDraw{.text = std::string(hint_.caption),
                                      .position = {x + hint_.glyphWidth / 2 * scale + 10 * unit, y},
                                      .size = 20 * unit,
                                      .align = engine::Align::left});
}

void placeHints(const core::Context& context, std::initializer_list<const Hint*> hints) {
  const double unit = layout::menuUnitIn(context.world.room().size);
  int place = 0;
  for (const Hint* hint : hints) context.world.create<HintIcon>(context, *hint, layout::hints[place++] * unit);
}

}  // namespace frontend
