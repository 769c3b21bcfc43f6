#pragma once

#include "core/fighter.h"

namespace frontend {

/// Lays regions over the fight that hold keys of the left-hand layout, and shows an icon on each while side 1 can make
/// its move. A region acts whether or not its icon shows. The regions belong to the room, so they act in no other.
class TouchPad : public engine::Instance {
 public:
  /// The icons' opacity once the screen has been touched, and before or while a pad is in use.
  static constexpr double usedStrength = 1;
  static constexpr double unusedStrength = 0.2;

  TouchPad(engine::World& world, const core::Fighter& player);

  void drawOverlay(engine::Layer& overlay) const override;

 private:
  const core::Fighter& player_;
};

}  // namespace frontend
