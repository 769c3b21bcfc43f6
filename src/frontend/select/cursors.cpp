/*
 * Turns input into picks in the select rooms. On each step a cursor looks up the face slot nearest
 * to it, stores that slot in its Choice and then handles the presses; a pick sets a flag that
 * SelectController polls and writes the fighter to a global. Side 1's cursor also holds the stage
 * and music indices and passes them to the match setup on each step. Since slots are looked up by
 * distance, they must exist before a cursor is constructed.
 */
#include "frontend/select/cursors.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "core/sounds.h"
#include "frontend/match_setup.h"

namespace frontend {
namespace {

using core::Controller;

constexpr engine::Kind objSelect1SimpleMatch{"objSelect1SimpleMatch"};
constexpr engine::Kind objSelect1Tournament{"objSelect1Tournament"};
constexpr engine::Kind objSelect1{"objSelect1"};
constexpr engine::Kind objSelect2{"objSelect2"};

// One jump covers about one cell of lowGrid, whose pitch is 48 by 51.
constexpr std::array<std::pair<Binding, engine::Vec2>, 4> jumps{
    {{input_right, {50, 0}}, {input_left, {-50, 0}}, {input_down, {0, 50}}, {input_up, {0, -50}}}};

const engine::Kind& side1CursorKind(engine::RoomId modeCode) {
  if (modeCode == core::room::Fight_LocalVS) return objSelect1;
  return modeCode == core::room::Fight_Tournament ? objSelect1Tournament : objSelect1SimpleMatch;
}

// The choice must have its slot set; both onStep() methods see to that before they handle a pick.
const core::FighterKind* kindOn(const Choice& choice, Controller controller) {
  return &core::kindOf(choice.slot->likeness.character, controller);
}

void drawLabel(engine::Layer& layer, const engine::Sprite& label, int picture, engine::Vec2 at) {
  layer.emplace_back(engine::SpriteDraw{&label, picture, at, {layout::labelScale, layout::labelScale}});
}

}  // namespace

SelectCursor::SelectCursor(const core::Context& inContext, const engine::Kind& kind, engine::Vec2 at)
    : Widget(inContext, kind, at) {
  // Set here so that draw() can dereference the slot even before the first step.
  own_.slot = &selected();
  depth = 1;  // The highlight lies beneath the faces.
}

/// Passes over the fight rooms, which cannot run without picks.
void SelectCursor::onInput() {
  if (!world.input.key(engine::Key::F1).pressed()) return;
  engine::RoomId next = world.room().id + 1;
  while (core::room::isFight(next)) ++next;
  world.goTo(next);
}

const FaceSlot& SelectCursor::selected() const {
  // The cast holds as long as FaceSlot is the only class made with the kind objCharacters.
  return static_cast<const FaceSlot&>(*world.nearest(objCharacters, position()));
}

void SelectCursor::pickOwn(Controller side) {
  play(core::soundSelect);
  own_.picked = true;
  (side == Controller::side1 ? globals.player1Character : globals.player2Character) = kindOn(own_, side);
}

// Clears only the flag; the global keeps the last fighter until the next pick overwrites it.
void SelectCursor::undoOwn() {
  play(core::soundBack);
  own_.picked = false;
}

void SelectCursor::jumpBetweenSlots(const MenuInput& input) {
  for (const auto& [binding, offset] : jumps) {
    if (!input.pressed(binding)) continue;
    play(core::soundMove);
    jump(objCharacters, offset);
  }
}

void SelectCursor::drawHighlight(engine::Layer& layer, int picture) const {
  layer.emplace_back(engine::SpriteDraw{&sSelectHighlight, picture, position()});
}

Side1Cursor::Side1Cursor(const core::Context& inContext, const layout::SelectRoom& room)
    : SelectCursor(inContext, side1CursorKind(room.modeCode), room.grid[0]), room_(room) {}

void Side1Cursor::onStep() {
  const MenuInput input = side1();
  if (!isLocalVersus()) followDevice(room_.forPointer, room_.twin);
  // The move comes first, because selected() below measures from the new position.
  moveTo(followsPointer() ? world.pointer() : selected().position());
  (picksOpponent() && own_.picked ? opponent_ : own_).slot = &selected();

  chooseSetting(input);
  // Some slot is the nearest however far off the pointer is, so a tap must also lie on that face.
  const bool tapped = world.input.pointerButton().pressed() && world.pointerIsOver(selected());
  if (followsPointer() ? tapped : input.pressed(input_select)) pick();
  if (input.pressed(input_back)) goBack();
  if (input.pressed(input_exit)) world.goTo(core::room::MainMenu);
  // In a single match the cursor stays movable after the first pick, to choose the opponent; in
  // the other modes it is held until the pick is undone.
  if (picksOpponent() || !own_.picked) jumpBetweenSlots(input);
}

void Side1Cursor::stepStage(int by) {
  stage_ = std::clamp(stage_ + by, 0, Stage.pictures - 1);
}

void Side1Cursor::stepMusic(int by) {
  // Music has 4 pictures, so a step of 1 from index 3 gives 4, which is clamped back to 3.
  music_ = std::clamp(music_ + by, 0, Music.pictures - 1);
}

void Side1Cursor::chooseSetting(const MenuInput& input) {
  const auto pressedAloud = [&](const Binding& binding) {
    if (input.pressed(binding)) play(core::soundSelect);
    return input.pressed(binding);
  };
  if (pressedAloud(input_back2)) stepStage(1);
  if (pressedAloud(input_back1)) stepStage(-1);
  if (pressedAloud(input_music2)) stepMusic(1);
  if (pressedAloud(input_music1)) stepMusic(-1);
  // Runs without a press too, so that what a TapButton changed through stepStage() or stepMusic()
  // is passed on as well.
  chooseStageAndMusic(context, stage_, music_);
}

// In a single match the first press picks side 1's fighter and the second the computer's.
void Side1Cursor::pick() {
  if (picksOpponent() && own_.picked) {
    opponent_.picked = true;
    globals.player2Character = kindOn(opponent_, Controller::computer);
  } else {
    pickOwn(Controller::side1);
  }
}

// The first press takes back the pick, the next one leaves the room.
void Side1Cursor::goBack() {
  if (own_.picked) {
    undoOwn();
  } else {
    world.goTo(core::room::MainMenu);
  }
}

void Side1Cursor::draw(engine::Layer& layer) const {
  if (!followsPointer()) drawHighlight(layer, 0);
  drawLabel(layer, Music, music_, layout::musicLabel);
  if (room_.forPointer) drawLabel(layer, Stage, stage_, layout::stageLabel);
  layer.emplace_back(engine::SpriteDraw{&own_.slot->likeness.portrait, 0, room_.portrait, {-1, 1}});
  // The opponent's slot is still null right after side 1's pick, because onStep() assigns slots
  // before it handles picks. In the other modes it stays null.
  if (!room_.forPointer && own_.picked && opponent_.slot) {
    layer.emplace_back(engine::SpriteDraw{&opponent_.slot->likeness.portrait, 0, layout::side2Portrait});
  }
}

Side2Cursor::Side2Cursor(const core::Context& inContext, engine::Vec2 at) : SelectCursor(inContext, objSelect2, at) {}

void Side2Cursor::onStep() {
  const MenuInput input = side2();
  own_.slot = &selected();
  // Select is handled before back, so pressing both in one step leaves side 2 without a pick.
  if (input.pressed(input_select)) pickOwn(Controller::side2);
  if (input.pressed(input_back)) undoOwn();
  if (!own_.picked) jumpBetweenSlots(input);
}

void Side2Cursor::draw(engine::Layer& layer) const {
  drawHighlight(layer, 1);
  layer.emplace_back(engine::SpriteDraw{&own_.slot->likeness.portrait, 0, layout::side2Portrait});
  for (const auto& [slot, corner] : {std::pair{4, engine::Vec2{490, 175}}, std::pair{5, engine::Vec2{490, 195}}}) {
    if (!world.input.padConnected(slot)) continue;
    layer.emplace_back(engine::BoxDraw{engine::Box{-4, -1, 58, 13}.moved(corner), {255, 246, 224}, 0.9});
    layer.emplace_back(engine::TextDraw{"Gamepad " + std::to_string(slot), corner + engine::Vec2{0, 6}, 10,
                                        engine::Colour{0, 0, 0}, engine::Align::left});
  }
}

}  // namespace frontend
