#pragma once

#include "core/fighter.h"

namespace kinds {

/// Puts a fighter at its side's starting place. Side 1 must be made before side 2: that is their step order.
core::Fighter& createFighter(core::Fight& fight, const core::FighterKind& kind);

/// Whether a fighter of this kind has a routine with this index.
bool canRun(const core::Fighter& fighter, core::StateIndex state);

}  // namespace kinds
