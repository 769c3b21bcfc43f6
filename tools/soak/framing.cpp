#include "framing.h"

#include <string>

#include "watchdog.h"

namespace soak {
namespace {

bool inside(const engine::Box& inner, const engine::Box& outer) {
  return engine::atLeast(inner.left, outer.left) && engine::atMost(inner.right, outer.right) &&
         engine::atLeast(inner.top, outer.top) && engine::atMost(inner.bottom, outer.bottom);
}

}  // namespace

void checkFraming(const core::Director& director) {
  const core::Fight& fight = director.fight;
  if (fight.special != core::CameraMode::fight && fight.special != core::CameraMode::roundIntro) return;

  // Where the view is placed; the screen shake only trembles about it.
  const engine::View& view = fight.world.room().views[0];
  if (view.size != core::fightViewSize) throw Violation("the fight is seen through a cinematic view");
  const engine::Box seen = engine::Box{0, 0, view.size.x, view.size.y}.moved(view.position);
  for (const core::Fighter* fighter : {fight.player1, fight.player2}) {
    if (!inside(fighter->body(), seen)) throw Violation(std::string(fighter->kind().name) + " is not whole in view");
  }
}

}  // namespace soak
