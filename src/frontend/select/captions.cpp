#include "frontend/select/captions.h"

namespace frontend {
namespace {

constexpr engine::Kind objSelectCaptions{"objSelectCaptions"};

/// `side` is 0 or 1.
void drawChoice(engine::Layer& layer, const Choice& choice, int side, engine::Vec2 plate) {
  layer.emplace_back(engine::SpriteDraw{&sNamePlate, side, plate});
  const std::string_view name = choice.slot ? core::nameOf(choice.slot->likeness.character) : "? ? ?";
  layer.emplace_back(engine::TextDraw{std::string(name), plate, 15});
  if (choice.picked) layer.emplace_back(engine::SpriteDraw{&sPickedStamp, side, plate});
  if (choice.slot) layer.emplace_back(engine::SpriteDraw{&sSelectFrame, side, choice.slot->position()});
}

}  // namespace

SelectCaptions::SelectCaptions(const core::Context& inContext, const layout::SelectRoom& room,
                               const Side1Cursor& cursor1, const Side2Cursor* cursor2)
    : Widget(inContext, objSelectCaptions), room_(room), cursor1_(cursor1), cursor2_(cursor2) {
  depth = -1;
}

void SelectCaptions::draw(engine::Layer& layer) const {
  layer.emplace_back(engine::TextDraw{prompt(), room_.prompt, 12, captionGold});
  layer.emplace_back(engine::SpriteDraw{&stagePreviews[cursor1_.stage()], 0, room_.preview});
  if (!room_.forPointer) layer.emplace_back(engine::SpriteDraw{&sStageName, cursor1_.stage(), room_.stageChooser});

  drawChoice(layer, cursor1_.own(), 0, room_.namePlate);
  if (room_.modeCode == core::room::Fight_Tournament) return;
  const Choice side2 = side2Choice();
  drawChoice(layer, side2, 1, layout::side2NamePlate);
  if (!side2.slot && !room_.forPointer) {
    layer.emplace_back(engine::TextDraw{"?", layout::side2Portrait, 96, {150, 190, 255}});
  }
}

std::string SelectCaptions::prompt() const {
  if (cursor2_) return "Choose your fighters";
  const std::string how = room_.forPointer ? "Click or tap" : "Choose";
  return how + (cursor1_.own().picked ? " your opponent" : " your fighter");
}

Choice SelectCaptions::side2Choice() const {
  if (cursor2_) return cursor2_->own();
  return cursor1_.own().picked ? cursor1_.opponent() : Choice{};
}

}  // namespace frontend
