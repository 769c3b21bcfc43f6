#pragma once

#include <utility>

#include "frontend/layout.h"
#include "frontend/widget.h"

namespace frontend {

class MenuEntry;

struct EntryDefinition {
  const engine::Kind& kind;
  const engine::Sprite& sprite;
  Action choose;  ///< Follows the select sound.
  PointerAction pointer = {};
};

/// The cursor of a column of entries. It is made before them, so they see its flags in the frame of the press.
class MenuCursor : public Widget {
 public:
  struct Rules {
    const engine::Kind& entries;
    layout::Line places;
    double reach;  ///< A jump takes the entry nearest to the point this far away.
    Action goBack = {};
  };

  MenuCursor(const core::Context& inContext, const engine::Kind& kind, Rules rules);

  /// Puts an entry in the column's next place.
  template <class Entry = MenuEntry, class... Extra>
  void add(EntryDefinition definition, const Extra&... extra) {
    world.create<Entry>(context, *this, rules_.places[entries_++], std::move(definition), extra...);
  }

  void onStep() override;

  /// Whether a side that steers this menu pressed select in this frame.
  bool chooses() const { return chooses_; }

 private:
  void steer(const MenuInput& input, const Binding& back, bool audible);

  Rules rules_;
  int entries_ = 0;
  bool chooses_ = false;
};

/// An entry that is chosen with the cursor or, wherever the cursor stands, with the pointer.
class MenuEntry : public Button {
 public:
  MenuEntry(const core::Context& inContext, const MenuCursor& menuCursor, engine::Vec2 at, EntryDefinition definition);

  void onStep() override;
  void draw(engine::Layer& layer) const override;

 protected:
  bool isUnderCursor() const { return overlaps(shape(), cursor.shape()); }

  const MenuCursor& cursor;
  Action choose;
  bool selected = false;
  double transparent = 0;  ///< The caption's alpha while selected. A returning cursor finds it where it was left.
};

/// The same action, after the select sound.
Action withSelectSound(const core::Context& context, Action action);

}  // namespace frontend
