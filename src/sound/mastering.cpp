/*
 * Measures, scales and finishes a mix. `master` first brings both channels to the same exact
 * length, then measures them together and applies one gain to both, which keeps the balance
 * between left and right, and last bends and interleaves the samples. The loudness is measured
 * before the bending, so a mix with high peaks may end up below the level asked for.
 */
#include "sound/mastering.h"

#include "sound/filters.h"
#include "sound/sources.h"

namespace sound {
namespace {

Signal fitted(const Signal& channel, std::size_t length, Ending ending) {
  Signal signal = highPass(channel, 28);
  signal.samples.resize(std::max(length, signal.size()));
  if (ending == Ending::loop) {
    // Folds the tail in, however often it wraps: with a `length` of 1000, sample 2300 lands on
    // 300.
    for (std::size_t i = length; i < signal.size(); ++i) signal.samples[i % length] += signal.samples[i];
  }
  signal.samples.resize(length);
  if (ending == Ending::loop) return signal;
  return signal * plateau(signal.seconds(), 0.0005, std::min(0.2, signal.seconds() / 4));
}

/// Leaves quiet samples alone and bends the rest under the ceiling. It has no memory, so a loop stays seamless.
std::int16_t toSample(double value) {
  constexpr double knee = 0.55;
  constexpr double ceiling = 0.88;
  const double excess = std::abs(value) - knee;
  // The curve starts with a slope of 1 at the knee, so the bend has no corner. A value of 1.0
  // comes out at about 0.84, and nothing exceeds 0.88.
  if (excess > 0) value = std::copysign(knee + (ceiling - knee) * std::tanh(excess / (ceiling - knee)), value);
  return static_cast<std::int16_t>(std::lround(value * INT16_MAX));
}

}  // namespace

double loudness(const Signal& signal) {
  const Signal heard = highPass(signal, 70, 0.5) + highPass(signal, 1500, 0.5) * 0.6;
  const auto energyAt = [&](std::size_t i) { return static_cast<double>(heard.samples[i]) * heard.samples[i]; };
  const std::size_t window = samplesIn(0.2);
  double energy = 0;
  double most = 1e-12;
  for (std::size_t i = 0; i < heard.size(); ++i) {
    // A running sum: each step adds the newest sample and drops the one that leaves the window, so
    // the cost does not depend on the window's length.
    energy += energyAt(i) - (i >= window ? energyAt(i - window) : 0);
    most = std::max(most, energy);
  }
  return 10 * std::log10(most / static_cast<double>(window));
}

Signal atLoudness(const Signal& signal, double decibels) {
  return signal * decibelsToGain(decibels - loudness(signal));
}

std::vector<std::int16_t> master(const Stereo& mix, const engine::Sound& sound, Ending ending, double decibels) {
  const Signal left = fitted(mix.left, samplesPerChannel(sound), ending);
  const Signal right = fitted(mix.right, samplesPerChannel(sound), ending);
  const double gain = decibelsToGain(decibels - loudness((left + right) * 0.5));
  std::vector<std::int16_t> samples;
  samples.reserve(left.size() * channelCount);
  for (std::size_t i = 0; i < left.size(); ++i) {
    samples.push_back(toSample(left.samples[i] * gain));
    samples.push_back(toSample(right.samples[i] * gain));
  }
  return samples;
}

}  // namespace sound
