#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "sound/format.h"

namespace sound {

inline std::size_t samplesIn(double seconds) {
  return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

inline double decibelsToGain(double decibels) {
  return std::pow(10, decibels / 20);
}

/// One channel of sound, or a curve that shapes one. Full scale is 1.
struct Signal {
  std::vector<float> samples;

  std::size_t size() const { return samples.size(); }
  double seconds() const { return static_cast<double>(size()) / sampleRate; }

  /// Mixes `other` in from the sample `start` on, growing to make room for it.
  void add(const Signal& other, std::size_t start = 0, double gain = 1);
};

/// As long as the longer of the two.
Signal operator+(Signal a, const Signal& b);
/// As long as the shorter of the two, so that an envelope ends what it shapes.
Signal operator*(Signal a, const Signal& b);
Signal operator*(Signal signal, double gain);
Signal after(double seconds, const Signal& signal);

/// Calls `sampleAt` with each sample's number, in order.
template <class Function>
Signal generate(std::size_t size, Function sampleAt) {
  Signal signal{std::vector<float>(size)};
  for (std::size_t i = 0; i < size; ++i) signal.samples[i] = static_cast<float>(sampleAt(i));
  return signal;
}

/// A parameter: a constant, or a curve that keeps its last value when it has run out.
class Control {
 public:
  Control(double value) : curve_{{static_cast<float>(value)}} {}
  Control(Signal curve) : curve_(std::move(curve)) {}

  double operator[](std::size_t i) const { return curve_.samples[std::min(i, curve_.size() - 1)]; }

 private:
  Signal curve_;
};

struct Stereo {
  Signal left;
  Signal right;

  void add(const Stereo& other, std::size_t start = 0, double gain = 1) {
    left.add(other.left, start, gain);
    right.add(other.right, start, gain);
  }
};

/// From -1 (left) to 1 (right), equally loud all the way.
Stereo panned(const Signal& signal, double position);

}  // namespace sound
