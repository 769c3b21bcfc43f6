#pragma once

#include "art/fighters/strikes.h"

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

Shot shotOf(const fighters::FighterSprite& sprite, int picture);

}  // namespace art::figures
