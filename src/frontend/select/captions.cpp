/*
 * Draws the texts and marks of a select room from the cursors' current choices and stores no
 * choice itself. Side 2's choice comes from its own cursor if there is one, otherwise from the
 * opponent that side 1's cursor picks. Later draws lie above earlier ones, so the frames and tags
 * come last.
 */
#include "frontend/select/captions.h"

#include <array>
#include <span>
#include <string>

namespace frontend {
namespace {

constexpr engine::Kind objSelectCaptions{"objSelectCaptions"};

/// Whose choice it is, as the pictures of the frame and the tag number them.
struct Marked {
  const Choice& choice;
  core::Controller controller;
};

// The computer shares side 2's plate and stamp pictures, whereas the tags are numbered by the
// controller itself.
int sideOf(core::Controller controller) {
  return controller == core::Controller::side1 ? 0 : 1;
}

void drawNamePlate(engine::Layer& layer, const Marked& marked, engine::Vec2 plate) {
  const int side = sideOf(marked.controller);
  layer.emplace_back(engine::SpriteDraw{&sNamePlate, side, plate});
  const std::string_view name = marked.choice.slot ? core::nameOf(marked.choice.slot->likeness.character) : "? ? ?";
  // Once the fighter is picked, the tick stands on one end of the plate and the name, long or short, moves 8 units
  // away from it.
  const double aside = marked.choice.picked ? (side == 0 ? 8 : -8) : 0;
  layer.emplace_back(engine::TextDraw{std::string(name), plate + engine::Vec2{aside, 0}, 15});
  if (marked.choice.picked) layer.emplace_back(engine::SpriteDraw{&sPickedStamp, side, plate});
}

/// Every tag stands above every frame, so that a face that both sides are on shows both tags.
void drawFrames(engine::Layer& layer, std::span<const Marked> marks) {
  constexpr int sharedFrame = 3;
  // Two empty slots compare equal as well, but both loops skip them, so nothing is drawn.
  const bool shared = marks.size() == 2 && marks[0].choice.slot == marks[1].choice.slot;
  for (const Marked& marked : marks) {
    if (!marked.choice.slot) continue;
    const int picture = shared ? sharedFrame : static_cast<int>(marked.controller);
    layer.emplace_back(engine::SpriteDraw{&sSelectFrame, picture, marked.choice.slot->position()});
    // The shared picture stands for both sides, so it is drawn once.
    if (shared) break;
  }
  for (const Marked& marked : marks) {
    if (!marked.choice.slot) continue;
    layer.emplace_back(
        engine::SpriteDraw{&sSelectTag, static_cast<int>(marked.controller), marked.choice.slot->position()});
  }
}

}  // namespace

SelectCaptions::SelectCaptions(const core::Context& inContext, const layout::SelectRoom& room,
                               const Side1Cursor& cursor1, const Side2Cursor* cursor2)
    : Widget(inContext, objSelectCaptions), room_(room), cursor1_(cursor1), cursor2_(cursor2) {
  depth = -1;
}

void SelectCaptions::draw(engine::Layer& layer) const {
  layer.emplace_back(engine::TextDraw{prompt(), room_.prompt, 12, captionGold});
  layer.emplace_back(engine::SpriteDraw{&stagePreviews[static_cast<core::Stage>(cursor1_.stage())], 0, room_.preview});
  if (!room_.forPointer) layer.emplace_back(engine::SpriteDraw{&sStageName, cursor1_.stage(), room_.stageChooser});

  const Marked side1{cursor1_.own(), core::Controller::side1};
  drawNamePlate(layer, side1, room_.namePlate);
  // In a tournament only side 1 chooses here, so side 2 gets no plate, frame or tag.
  if (room_.modeCode == core::room::Fight_Tournament) {
    drawFrames(layer, std::array{side1});
    return;
  }
  // Marked keeps a reference, so the returned choice needs a local that lives until drawFrames is
  // done. The call needs this-> because the local already hides the method's name.
  const Choice side2Choice = this->side2Choice();
  const Marked side2{side2Choice, cursor2_ ? core::Controller::side2 : core::Controller::computer};
  drawNamePlate(layer, side2, layout::side2NamePlate);
  if (!side2Choice.slot && !room_.forPointer) {
    layer.emplace_back(engine::TextDraw{"?", layout::side2Portrait + engine::Vec2{0, 6}, 96, {150, 190, 255}});
  }
  drawFrames(layer, std::array{side1, side2});
}

std::string SelectCaptions::prompt() const {
  // The second cursor is tested first, so with two sides the wording does not change with the
  // picks.
  if (cursor2_) return "Choose your fighters";
  const std::string how = room_.forPointer ? "Click or tap" : "Choose";
  return how + (cursor1_.own().picked ? " your opponent" : " your fighter");
}

Choice SelectCaptions::side2Choice() const {
  if (cursor2_) return cursor2_->own();
  // Until side 1 has picked, the empty choice puts "? ? ?" on the plate and draws no frame; after
  // that the same cursor supplies the opponent.
  return cursor1_.own().picked ? cursor1_.opponent() : Choice{};
}

}  // namespace frontend
