#pragma once

#include "art/figures/costume.h"

// Poses are written for the standard build. These fit one to where the game has a fighter's blow land or beam begin.

namespace art::figures {

/// Draws a blow in until it ends just inside the furthest opponent that it can hit.
Pose withinReach(const Pose& blow, const Costume& costume);

/// Puts both hands behind the flare of a beam that leaves `muzzle` toward `aim`, in degrees clockwise from ahead.
Pose bracedBehind(Pose pose, const Build& build, Vec2 muzzle, double aim);

/// The body moved by `by` while the hands keep their place, as far as the arms reach.
Pose handsKept(Pose pose, const Build& build, Vec2 by);

}  // namespace art::figures
