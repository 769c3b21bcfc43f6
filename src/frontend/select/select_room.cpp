/*
 * Fills a select room and starts the match once the picks are made. enterSelectRoom() creates the
 * face slots, then the cursors that stand on them, then the widgets that hold references to those
 * cursors. From there the cursors change their own state, the chooser buttons change side 1's
 * through member pointers, and SelectController watches the picked flags. The order of creation
 * matters, because a cursor looks for its slot while it is being constructed.
 */
#include <array>
#include <utility>
#include <vector>

#include "frontend/hints.h"
#include "frontend/match_setup.h"
#include "frontend/rooms.h"
#include "frontend/select/captions.h"
#include "frontend/select/cursors.h"

namespace frontend {
namespace {

constexpr engine::Kind objCharacterSelect{"objCharacterSelect"};

constexpr Hint exitHint{{"objA"}, {&XboxOne_Y, &PS4_Triangle, &Keyboard_Esc}, "Exit"};
constexpr Hint stageHint{{"objL1_R1"}, {&LB_RB, &L1_R1, &G_F}, "Stage", 130};
constexpr Hint musicHint{{"objMusicHint"}, {&sLT_RT, &sL2_R2, &sKeysRT}, "Music", 130};
// The same glyph fills all three places, so the hint looks alike on every device.
constexpr Hint pointerHint{{"objPointerHint"}, {&sPointer, &sPointer, &sPointer}, "Select"};

constexpr layout::Line side1Hints{{27, 274}, {0, 27}};
constexpr layout::Line side2Hints{{566, 274}, {0, 27}};
// In local versus both sides move their own cursors, so each column is shown a row closer, headed by the way to move.
constexpr layout::Line side1VersusHints{{27, 263}, {0, 25}};
constexpr layout::Line side2VersusHints{{566, 263}, {0, 25}};

/// One end of the stage chooser or of the music chooser.
struct ChooserEnd {
  engine::Kind kind;
  // Lets one button class drive both choosers; TapButton also compares it with stepStage to find
  // where it stands.
  void (Side1Cursor::*step)(int by);
  // Both the step and the side: -1 stands left of the chooser's middle, 1 right of it.
  int by;
  Glyphs glyphs;
  const engine::Sprite* key;  ///< Local versus takes no taps, so it shows this in place of an arrow.
};

// Must stay at namespace scope, since each TapButton keeps a reference to its entry for as long as
// it lives.
constexpr std::array<ChooserEnd, 4> chooserEnds{{
    {{"objL1"}, &Side1Cursor::stepStage, -1, {&XboxOne_LB, &PS4_L1, &Arrow_Left}, &Keyboard_Black_F},
    {{"objR1"}, &Side1Cursor::stepStage, 1, {&XboxOne_RB, &PS4_R1, &Arrow_Right}, &Keyboard_Black_G},
    {{"objL2"}, &Side1Cursor::stepMusic, -1, {&XboxOne_LT, &PS4_L2, &Arrow_Left}, &Keyboard_Black_R},
    {{"objR2"}, &Side1Cursor::stepMusic, 1, {&XboxOne_RT, &PS4_R2, &Arrow_Right}, &Keyboard_Black_T},
}};

// Shows one end of a chooser. It reacts to the pointer only in pointer rooms; elsewhere it is just
// a picture, and the presses reach Side1Cursor::chooseSetting() instead.
class TapButton : public Button {
 public:
  TapButton(const core::Context& inContext, const layout::SelectRoom& room, const ChooserEnd& end, Side1Cursor& cursor)
      : Button(inContext, end.kind, end.step == &Side1Cursor::stepStage ? room.stageChooser : layout::musicChooser,
               nullptr,
               {room.forPointer ? PointerEvent::released : PointerEvent::none,
                [&cursor, &end] { (cursor.*end.step)(end.by); }}),
        end_(end),
        scale_(room.forPointer ? 0.33 : 0.25) {
    // Moves from the chooser's middle to its end: around x 320, the ends lie at 252 and 388 in pad
    // rooms, at 248 and 392 in pointer rooms.
    x += end.by * (room.forPointer ? 72 : 68);
    mask = &reach;
  }

  void draw(engine::Layer& layer) const override {
    // The key is shown only when side 1 plays local versus without a pad; otherwise the glyph
    // follows the device.
    const engine::Sprite* glyph = isLocalVersus() && !side1HasPad() ? end_.key : end_.glyphs.of(side1().device());
    layer.emplace_back(engine::SpriteDraw{glyph, 0, position(), {scale_, scale_}});
  }

 private:
  // Static, so that the mask pointer of each button refers to the same lasting box.
  static constexpr engine::Box reach{-18, -12, 18, 12};

  const ChooserEnd& end_;
  double scale_;
};

/// Starts the match as soon as the picks that the mode needs are complete.
class SelectController : public Widget {
 public:
  SelectController(const core::Context& inContext, const Side1Cursor& cursor1, const Side2Cursor* cursor2)
      : Widget(inContext, objCharacterSelect), cursor1_(cursor1), cursor2_(cursor2) {}

  void onStep() override {
    if (picksAreComplete()) beginMatch(context);
  }

 private:
  bool picksAreComplete() const {
    // The opponent's flag is enough here, because Side1Cursor::pick() sets it only after side 1
    // has picked.
    if (globals.room_behind_pause == core::room::Fight_SimpleMatch) return cursor1_.opponent().picked;
    return cursor1_.own().picked && (!cursor2_ || cursor2_->own().picked);
  }

  const Side1Cursor& cursor1_;
  // Null outside local versus, where side 1's pick alone then completes a tournament's choice.
  const Side2Cursor* cursor2_;
};

void placeButtonsAndHints(const core::Context& context, const layout::SelectRoom& room, Side1Cursor& cursor) {
  engine::World& world = context.world;
  // Pad rooms get these as well, as pictures of the keys to press.
  for (const ChooserEnd& end : chooserEnds) world.create<TapButton>(context, room, end, cursor);
  if (room.forPointer) {
    world.create<BackButton>(context, [&world] { world.goTo(core::room::MainMenu); });
    placeHints(context, {&pointerHint, &backHint, &exitHint, &stageHint, &musicHint});
    return;
  }
  // The hints stand where they stand in every pad room. In local versus each side's column is shown a row closer,
  // headed by the way to move, which its select hint shows too.
  struct Column {
    core::Controller side;
    layout::Line stands;
    layout::Line versus;
    std::vector<const Hint*> hints;
  };
  const bool versus = room.modeCode == core::room::Fight_LocalVS;
  std::vector<Column> columns{
      {core::Controller::side1, side1Hints, side1VersusHints, {&selectHint, &backHint, &exitHint}}};
  // Side 2 gets no exit hint, because its cursor cannot leave the room.
  if (versus) columns.push_back({core::Controller::side2, side2Hints, side2VersusHints, {&selectHint, &backHint}});
  for (const Column& column : columns) {
    for (int row = 0; row < std::ssize(column.hints); ++row) {
      const Hint& hint = *column.hints[row];
      // Versus rows are shifted by one, since row 0 of that line belongs to the hint for moving.
      // The select hint at row 0 therefore appears at versus[1].
      std::vector<ShownHint> shown{{&hint, column.side, versus ? column.versus[row + 1] : column.stands[row]}};
      // The first icon carries two hints in local versus, the one for moving placed before its
      // own.
      if (versus && row == 0) shown.insert(shown.begin(), {&moveAroundHint, column.side, column.versus[0]});
      world.create<HintIcon>(context, hint.kind, column.stands[row], std::move(shown));
    }
  }
}

}  // namespace

void enterSelectRoom(const core::Context& context, const layout::SelectRoom& room) {
  engine::World& world = context.world;
  const bool versus = room.modeCode == core::room::Fight_LocalVS;
  if (!versus) world.frameRate = menuFrameRate;
  beginMode(context, room.modeCode);

  // The index ties a likeness to its place in the grid, so reordering likenesses moves the faces.
  for (int slot = 0; slot < core::characterCount; ++slot) world.create<FaceSlot>(likenesses[slot], room.grid[slot]);
  auto& cursor1 = world.create<Side1Cursor>(context, room);
  // Side 2 starts at the right end of the first row: slot 8 of lowGrid, at {512, 276}, while side
  // 1 starts at slot 0.
  const Side2Cursor* cursor2 = versus ? &world.create<Side2Cursor>(context, room.grid[room.grid.columns - 1]) : nullptr;
  world.create<SelectController>(context, cursor1, cursor2);
  world.create<SelectCaptions>(context, room, cursor1, cursor2);
  placeButtonsAndHints(context, room, cursor1);
}

}  // namespace frontend
