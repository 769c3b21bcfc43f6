/*
 * Works out which part of a room is on screen and moves the views after their targets. When
 * several views are visible, the first in the array counts.
 */
#include "engine/room.h"

#include <algorithm>

namespace engine {

const View* Room::shownView() const {
  if (!viewsEnabled) return nullptr;
  const auto* const found = std::ranges::find(views, true, &View::visible);
  return found == views.end() ? nullptr : found;
}

Box Room::seen() const {
  const View* view = shownView();
  return view ? Box{0, 0, view->size.x, view->size.y}.moved(view->position) : Box{0, 0, size.x, size.y};
}

void Room::followTargets() {
  if (aimViews) aimViews();
  for (View& view : views) {
    if (view.target && !view.target->inPlay()) view.target = nullptr;
    if (!view.target) continue;
    view.position = view.target->position() - view.targetPlace - view.size * 0.5;
    // The upper limit wins: a view 400 wide in a room 300 wide ends at x -100, not 0.
    if (view.keptInsideRoom) {
      view.position.x = std::min(std::max(view.position.x, 0.0), size.x - view.size.x);
      view.position.y = std::min(std::max(view.position.y, 0.0), size.y - view.size.y);
    }
  }
}

}  // namespace engine
