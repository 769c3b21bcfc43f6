#pragma once

#include "sound/signal.h"

namespace sound {

/// A `resonance` above 0.7 makes a filter ring at its cutoff.
Signal lowPass(const Signal& signal, const Control& cutoff, double resonance = 0.7);
Signal highPass(const Signal& signal, const Control& cutoff, double resonance = 0.7);
Signal bandPass(const Signal& signal, const Control& centre, double resonance);

/// Saturates like an overloaded amplifier: denser, and with overtones that small loudspeakers can play.
Signal driven(const Signal& signal, double amount);

/// The reverberation alone, without the sound itself. It takes `seconds` to fall by 60 decibels.
Stereo reverberation(const Signal& signal, double seconds);
/// The echoes alone, to the left and the right in turn, each duller than the one before.
Stereo echoes(const Signal& signal, double secondsApart);

}  // namespace sound
