#pragma once

#include "sound/signal.h"

// What a sound starts from. Times are in seconds, pitches in hertz.

namespace sound {

// Curves.

/// Glides evenly in pitch; both ends must be above zero.
Signal sweep(double seconds, double from, double to);
/// Swings around 1 by `depth` each way.
Signal wobble(double seconds, const Control& rate, double depth);
/// Struck, and dying away to nothing.
Signal decay(double seconds, double attack = 0.001);
/// Smoothly up, level, and smoothly down again; `seconds` includes both slopes.
Signal plateau(double seconds, double rise, double fall);

// Oscillators.

Signal sine(double seconds, const Control& pitch);
Signal saw(double seconds, const Control& pitch);
Signal pulse(double seconds, const Control& pitch, double width = 0.5);
/// Three saws: one in tune, one flat by the fraction `detune` and one sharp by 0.83 of it.
Signal sawChoir(double seconds, const Control& pitch, double detune = 0.006);
/// A sine bent by another at `ratio` times its pitch: whole ratios sound like reeds, others like metal.
Signal modulated(double seconds, const Control& pitch, double ratio, const Control& depth);
/// A string whose overtones die sooner the higher they are.
Signal plucked(double seconds, double pitch);

// Noises. The same length always gives the same noise.

Signal noise(double seconds);
/// Single clicks at random moments.
Signal clicks(double seconds, const Control& perSecond);

}  // namespace sound
