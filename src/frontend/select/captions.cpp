#include "frontend/select/captions.h"

namespace frontend {
namespace {

constexpr engine::Kind objSelectCaptions{"objSelectCaptions"};

void drawChoice(engine::Layer& layer, const Choice& choice, core::Controller controller, engine::Vec2 plate) {
  const int side = controller == core::Controller::side1 ? 0 : 1;
  layer.emplace_back(engine::SpriteDraw{&sNamePlate, side, plate});
  const std::string_view name = choice.slot ? core::nameOf(choice.slot->likeness.character) : "? ? ?";
  layer.emplace_back(engine::TextDraw{std::string(name), plate, 15});
  if (choice.picked) layer.emplace_back(engine::SpriteDraw{&sPickedStamp, side, plate});
  if (choice.slot)
    layer.emplace_back(engine::SpriteDraw{&sSelectFrame, static_cast<int>(controller), choice.slot->position()});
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

  drawChoice(layer, cursor1_.own(), core::Controller::side1, room_.namePlate);
  if (room_.modeCode == core::room::Fight_Tournament) return;
  const Choice side2 = side2Choice();
  drawChoice(layer, side2, cursor2_ ? core::Controller::side2 : core::Controller::computer, layout::side2NamePlate);
  if (!side2.slot && !room_.forPointer) {
    layer.emplace_back(engine::TextDraw{"?", layout::side2Portrait + engine::Vec2{0, 6}, 96, {150, 190, 255}});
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
