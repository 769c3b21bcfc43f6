#pragma once

#include "core/fighter.h"

namespace frontend {

/// Lays regions over the fight that hold keys of the left-hand layout, and shows an icon on each while side 1 can make
/// its move. A region acts whether or not its icon shows. The regions belong to the room, so they act in no other.
class TouchPad : public engine::Instance {
 public:
  /// The icons' opacity while the screen is in use, and before it has been touched, while a pad steers side 1 or
  /// once side 1 has been played on keys or a pad for a while without a touch.
  static constexpr double usedStrength = 1;
  static constexpr double unusedStrength = 0.2;
  /// Three seconds of the fight's keys or pad, then half a second's fade.
  static constexpr int framesBeforeFading = 180;
  static constexpr int framesOfFading = 30;

  TouchPad(engine::World& world, const core::Fighter& player);

  void drawOverlay(engine::Layer& overlay) const override;

 private:
  const core::Fighter& player_;
};

}  // namespace frontend
