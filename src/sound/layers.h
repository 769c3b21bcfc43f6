#pragma once

#include "sound/signal.h"

// The layers that effects and drums are stacked from. All are about equally strong, so that a recipe's gains say how
// it is balanced.

namespace sound {

// These die away by themselves.

/// The first instant of a blow.
Signal crack(double seconds, double pitch);
/// The weight of a blow: a tone that drops at once.
Signal thump(double seconds, double from, double to);
/// Struck metal or glass.
Signal ring(double seconds, double pitch);
/// A blast and its rumble, which lose their treble as they roll away.
Signal boom(double seconds, double brightness);
/// Something rushing past: its pitch is highest when it is nearest.
Signal whoosh(double seconds, double pitch, double secondsToNearest);

// These are steady, and want an envelope.

/// Noise around a pitch: breath when `focus` is low, a whistle when it is high.
Signal air(double seconds, const Control& pitch, double focus = 1);
/// Rough, churning noise below `brightness`.
Signal roar(double seconds, const Control& brightness);
/// Sparks when high, rubble when low.
Signal crackle(double seconds, const Control& perSecond, double pitch);
/// A thick, buzzing tone.
Signal hum(double seconds, const Control& pitch, const Control& brightness);

}  // namespace sound
