#pragma once

#include "art/fighters/costume.h"
#include "fighters/sprites.h"

namespace art::figures {

/// The trail of a blow: a curve that ends at the striking hand or foot, with its points given from there.
struct Swoosh {
  Limb Skeleton::*limb = nullptr;
  Vec2 from{};
  Vec2 via{};
};

struct Strike {
  Pose windUp;
  Pose contact;
  Swoosh swoosh;
};

/// `role` is one of the twelve melee roles.
const Strike& strikeOf(School school, fighters::Role role);

/// The same, but a finisher swings the way that this fighter's sends the opponent.
const Strike& strikeOf(const fighters::FighterSprite& sprite);

}  // namespace art::figures
