#pragma once

#include "core/fighter.h"

namespace moves {

// clang-format off
/// The decision table by which the computer leaves a melee move.
enum class Exit {
  groundHit1, groundHit2, groundHit3, finisher1, finisher2, downStrike,
  airHit1, airHit2, airHit3, flyingHit1, flyingHit2, flyingHit3,
  flyingHit3Ranged,  ///< Also attacks an opponent that has got away.
  last = flyingHit3Ranged,
};
// clang-format on

/// Stores the next state. Where the table has no rule for the situation, the move goes on.
void takeExit(core::Fighter& self, Exit exit);

}  // namespace moves
