#pragma once

#include "art/figures/costume.h"

namespace art::figures {

/// What one picture of a sprite shows.
struct Shot {
  Pose pose{};
  core::Look look{};
  double phase = 0;  ///< Of the ripple in cloth.
  Swoosh swoosh{};
  double trail = 0;  ///< How much of the swoosh is left.
  double power = 0;  ///< How much light has gathered in the hands.
};

/// `airborne` draws a pose that stands on the floor as it looks off the ground.
Shot shotOf(const kinds::FighterSprite& sprite, int picture, bool airborne = false);
/// Whether the sprite looks different off the ground.
bool hasAirborneVariant(const kinds::FighterSprite& sprite);

/// A pose thrown by a heavy blow in the way of this manner, `picture` pictures into the four-picture loop.
Pose reeling(Pose pose, int picture, const Manner& manner);

}  // namespace art::figures
