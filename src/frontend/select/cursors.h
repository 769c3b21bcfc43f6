#pragma once

#include "frontend/select/layout.h"
#include "frontend/widget.h"

namespace frontend {

inline constexpr engine::Kind objCharacters{"objCharacters"};

/// One place in the grid of faces.
class FaceSlot : public engine::Instance {
 public:
  FaceSlot(const Likeness& shown, engine::Vec2 at) : Instance(objCharacters, at, &shown.face), likeness(shown) {}

  const Likeness& likeness;
};

/// What one side is about to fight with.
struct Choice {
  const FaceSlot* slot = nullptr;  ///< Null while that side's turn has not come.
  bool picked = false;
};

/// Stands on a face slot, or on the pointer, and picks. The slots must be made first.
class SelectCursor : public Widget {
 public:
  /// The debug key.
  void onInput() override;

  const Choice& own() const { return own_; }
  /// The slot nearest to the cursor.
  const FaceSlot& selected() const;

 protected:
  SelectCursor(const core::Context& inContext, const engine::Kind& kind, engine::Vec2 at);

  void pickOwn(core::Controller side);
  void undoOwn();
  void jumpBetweenSlots(const MenuInput& input);
  /// Picture 0 is side 1's.
  void drawHighlight(engine::Layer& layer, int picture) const;

  Choice own_;
};

/// Chooses side 1's fighter, the stage and the music, and in a single match then the opponent.
class Side1Cursor : public SelectCursor {
 public:
  Side1Cursor(const core::Context& inContext, const layout::SelectRoom& room);

  void onStep() override;
  void draw(engine::Layer& layer) const override;

  const Choice& opponent() const { return opponent_; }
  int stage() const { return stage_; }

  // Neither wraps around.
  void stepStage(int by);
  void stepMusic(int by);

 private:
  bool picksOpponent() const { return room_.modeCode == core::room::Fight_SimpleMatch; }
  bool followsPointer() const { return !isLocalVersus() && !side1HasPad(); }
  void chooseSetting(const MenuInput& input);
  void pick();
  void goBack();

  const layout::SelectRoom& room_;
  Choice opponent_;
  int stage_ = 0;
  int music_ = 0;
};

/// The second player's, in local versus. It cannot leave the room.
class Side2Cursor : public SelectCursor {
 public:
  Side2Cursor(const core::Context& inContext, engine::Vec2 at);

  void onStep() override;
  void draw(engine::Layer& layer) const override;
};

}  // namespace frontend
