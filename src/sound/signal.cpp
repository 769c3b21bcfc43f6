/*
 * Mixes, shapes, delays and pans sample buffers; the operators work on their own copy of the left
 * side, so a caller's signal stays as it was.
 */
#include "sound/signal.h"

#include <numbers>

namespace sound {

void Signal::add(const Signal& other, std::size_t start, double gain) {
  // Never shortens the signal. New samples are 0, so a gap before `start` is silence.
  samples.resize(std::max(size(), start + other.size()));
  for (std::size_t i = 0; i < other.size(); ++i) samples[start + i] += other.samples[i] * static_cast<float>(gain);
}

Signal operator+(Signal a, const Signal& b) {
  a.add(b);
  return a;
}

Signal operator*(Signal a, const Signal& b) {
  a.samples.resize(std::min(a.size(), b.size()));
  for (std::size_t i = 0; i < a.size(); ++i) a.samples[i] *= b.samples[i];
  return a;
}

Signal operator*(Signal signal, double gain) {
  for (float& sample : signal.samples) sample *= static_cast<float>(gain);
  return signal;
}

Signal after(double seconds, const Signal& signal) {
  Signal delayed;
  delayed.add(signal, samplesIn(seconds));
  return delayed;
}

Stereo panned(const Signal& signal, double position) {
  // Maps -1 to 1 onto 0 to a quarter turn, where the squares of cosine and sine add up to 1. The
  // centre gives each side about 0.707.
  const double angle = (position + 1) * std::numbers::pi / 4;
  return {signal * std::cos(angle), signal * std::sin(angle)};
}

}  // namespace sound
