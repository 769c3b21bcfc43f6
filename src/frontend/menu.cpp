/*
 * Runs a menu laid out as a column. In each step the cursor reads side 1, and side 2 as well in
 * local versus, then notes a press of select and jumps between entries. Each entry tests whether
 * it lies under the cursor and, if so, runs its action on that note, so the cursor must step
 * before its entries.
 */
#include "frontend/menu.h"

#include <utility>

#include "core/sounds.h"
#include "frontend/sprites.h"

namespace frontend {

// The base class is built before rules_, so the first place is read before the rules are moved
// from.
MenuCursor::MenuCursor(const core::Context& inContext, const engine::Kind& kind, Rules rules)
    : Widget(inContext, kind, rules.places.first, &sMenuCursor), rules_(std::move(rules)) {
  depth = -1;
}

void MenuCursor::onStep() {
  chooses_ = false;
  steer(side1(), input_back, true);
  if (!isLocalVersus()) return;
  const MenuInput input = side2();
  steer(input, side2MenuBack(input.device()), false);
}

void MenuCursor::steer(const MenuInput& input, const Binding& back, bool audible) {
  // Or-ing keeps side 1's press when side 2, steered second, has not pressed.
  chooses_ = chooses_ || input.pressed(input_select);
  if (rules_.goBack && input.pressed(back)) {
    if (audible) play(core::soundBack);
    rules_.goBack();
  }
  for (const auto& [binding, dy] : {std::pair{input_down, rules_.reach}, std::pair{input_up, -rules_.reach}}) {
    if (!input.pressed(binding)) continue;
    if (audible) play(core::soundMove);
    jump(rules_.entries, {0, dy});
  }
}

MenuEntry::MenuEntry(const core::Context& inContext, const MenuCursor& menuCursor, engine::Vec2 at,
                     EntryDefinition definition)
    : Button(inContext, definition.kind, at, &definition.sprite, std::move(definition.pointer)),
      cursor(menuCursor),
      choose(std::move(definition.choose)) {}

void MenuEntry::onStep() {
  selected = isUnderCursor();
  if (!selected) return;
  // The caption fades in by 0.02 a step, from 0 to 1 in about 50 steps, then starts again at 0.
  transparent = engine::less(transparent, 1) ? transparent + 0.02 : 0;
  if (!cursor.chooses()) return;
  play(core::soundSelect);
  choose();
}

void MenuEntry::draw(engine::Layer& layer) const {
  layer.emplace_back(engine::SpriteDraw{&sEntryPlate, selected ? 1 : 0, position()});
  if (selected) layer.emplace_back(engine::SpriteDraw{sprite, 1, position()});
  layer.emplace_back(engine::SpriteDraw{.sprite = sprite, .position = position(), .alpha = selected ? transparent : 1});
}

Action withSelectSound(const core::Context& context, Action action) {
  return [&context, action = std::move(action)] {
    playMenuSound(context, core::soundSelect);
    action();
  };
}

}  // namespace frontend
