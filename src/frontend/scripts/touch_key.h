#pragma once

#include "engine/world.h"

namespace frontend {

enum class System { desktop, mobile };

/// For an instance that carries a touch key of its own: makes a touch region of its sprite's size, with the top left
/// corner at its position. A desktop has no use for the instance, so there it is destroyed. No object calls it yet.
inline void AddVKey(engine::World& world, engine::Instance& self, engine::Key key, System system) {
  if (system == System::desktop) {
    self.destroy();
    return;
  }
  const engine::Box shape = self.shape().bounds();
  world.room().touchRegions.push_back({engine::Box{0, 0, shape.width(), shape.height()}.moved(self.position()), key});
}

}  // namespace frontend
