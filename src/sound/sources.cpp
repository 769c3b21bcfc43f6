/*
 * Computes raw curves, oscillators and noises one sample at a time. Curves depend on the time
 * alone, while the pitched sources go through `oscillate`, which keeps a running count of cycles
 * and hands it to a small wave function. The noises draw from a generator that is local to the
 * call, so no state is shared between calls and the result depends on the arguments alone.
 */
#include "sound/sources.h"

#include <numbers>
#include <random>

namespace sound {
namespace {

constexpr double fullTurn = 2 * std::numbers::pi;

double smoothStep(double x) {
  x = std::clamp(x, 0.0, 1.0);
  return x * x * (3 - 2 * x);
}

double fraction(double x) {
  return x - std::floor(x);
}

/// Calls `valueAt` with each sample's time in seconds.
template <class Function>
Signal curve(double seconds, Function valueAt) {
  return generate(samplesIn(seconds), [&](std::size_t i) { return valueAt(static_cast<double>(i) / sampleRate); });
}

/// Calls `wave` with the cycles run so far, the cycles per sample and the sample's number.
template <class Wave>
Signal oscillate(double seconds, const Control& pitch, Wave wave) {
  // The cycles are summed step by step, not taken as time times pitch, so the wave stays unbroken
  // while the pitch moves.
  double cycles = 0;
  return generate(samplesIn(seconds), [&](std::size_t i) {
    const double step = pitch[i] / sampleRate;
    const double value = wave(cycles, step, i);
    cycles += step;
    return value;
  });
}

/// The jump is rounded off over the two samples around it, or its overtones would fold back as off-key whistles.
double sawWave(double cycles, double step) {
  // With a step of 0.01, phase 0.995 gives 0.99 - 0.25 = 0.74 and phase 0.005 gives -0.99 + 0.25 =
  // -0.74, in place of a full jump from 1 to -1.
  const double phase = fraction(cycles);
  const double justAfter = std::max(0.0, 1 - phase / step);
  const double justBefore = std::max(0.0, 1 - (1 - phase) / step);
  return 2 * phase - 1 + justAfter * justAfter - justBefore * justBefore;
}

/// From 0 to 1. The standard distributions differ between libraries.
double chance(std::mt19937& random) {
  return static_cast<double>(random()) / std::mt19937::max();
}

}  // namespace

Signal sweep(double seconds, double from, double to) {
  // Equal times give equal ratios: 330 to 660 passes 467 halfway, not 495.
  return curve(seconds, [&](double time) { return from * std::pow(to / from, time / seconds); });
}

Signal wobble(double seconds, const Control& rate, double depth) {
  return oscillate(seconds, rate,
                   [&](double cycles, double, std::size_t) { return 1 + depth * std::sin(fullTurn * cycles); });
}

Signal decay(double seconds, double attack) {
  return curve(seconds, [&](double time) {
    // The last factor brings the end to zero, which the exponential alone would not reach.
    // Halfway, about 0.17 * 0.5 = 0.09 is left.
    const double gone = time / seconds;
    return smoothStep(time / attack) * std::exp(-3.5 * gone) * (1 - gone);
  });
}

Signal plateau(double seconds, double rise, double fall) {
  return curve(seconds, [&](double time) { return smoothStep(time / rise) * smoothStep((seconds - time) / fall); });
}

Signal sine(double seconds, const Control& pitch) {
  return oscillate(seconds, pitch, [](double cycles, double, std::size_t) { return std::sin(fullTurn * cycles); });
}

Signal saw(double seconds, const Control& pitch) {
  return oscillate(seconds, pitch, [](double cycles, double step, std::size_t) { return sawWave(cycles, step); });
}

Signal pulse(double seconds, const Control& pitch, double width) {
  return oscillate(seconds, pitch, [&](double cycles, double step, std::size_t) {
    // The two ramps cancel and leave a level of 2 - 2 * width for `width` of the cycle and -2 *
    // width for the rest. At 0.2 that is 1.6 and -0.4, which average to zero but go beyond full
    // scale.
    return sawWave(cycles, step) - sawWave(cycles + width, step);
  });
}

Signal sawChoir(double seconds, const Control& pitch, double detune) {
  return oscillate(seconds, pitch, [&](double cycles, double step, std::size_t) {
    // The offsets 0.21 and 0.87 start the three saws apart, so that their jumps don't coincide at
    // the outset.
    const double flat = sawWave(cycles * (1 - detune) + 0.21, step);
    const double sharp = sawWave(cycles * (1 + detune * 0.83) + 0.87, step);
    return 0.6 * sawWave(cycles, step) + 0.3 * (flat + sharp);
  });
}

Signal modulated(double seconds, const Control& pitch, double ratio, const Control& depth) {
  return oscillate(seconds, pitch, [&](double cycles, double, std::size_t i) {
    return std::sin(fullTurn * cycles + depth[i] * std::sin(fullTurn * cycles * ratio));
  });
}

Signal plucked(double seconds, double pitch) {
  constexpr double pluckingPoint = 0.14;
  Signal string;
  // Stops short of half the sample rate, above which overtones would fold back. The first overtone
  // lives for all of `seconds`, the twelfth for `seconds` / 4.3.
  for (int overtone = 1; overtone <= 12 && overtone * pitch < 0.4 * sampleRate; ++overtone) {
    const double life = seconds / (0.7 + 0.3 * overtone);
    const double strength = std::sin(std::numbers::pi * overtone * pluckingPoint) / overtone;
    string.add(sine(life, pitch * overtone) * decay(life), 0, strength);
  }
  return string;
}

Signal noise(double seconds) {
  // Seeded with the length, so two layers of equal length carry identical noise and add up as one
  // louder layer.
  std::mt19937 random(samplesIn(seconds));
  return generate(samplesIn(seconds), [&](std::size_t) { return 2 * chance(random) - 1; });
}

Signal clicks(double seconds, const Control& perSecond) {
  std::mt19937 random(samplesIn(seconds));
  return generate(samplesIn(seconds), [&](std::size_t i) {
    // The chance per sample is the wanted rate over the sample rate. A second number, the click's
    // height, is drawn only when there is a click.
    return chance(random) < perSecond[i] / sampleRate ? 2 * chance(random) - 1 : 0;
  });
}

}  // namespace sound
