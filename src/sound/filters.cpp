/*
 * Shapes signals by frequency, distortion and repetition. The three pass filters share one routine
 * and differ only in which of its outputs they keep. The reverberation thins the bass, smears the
 * attacks and then feeds eight delay lines into one another, while the echoes are plain delayed
 * copies. Both return only the added sound, without the dry signal.
 */
#include "sound/filters.h"

#include <array>
#include <numbers>

namespace sound {
namespace {

struct Bands {
  double low;
  double middle;
  double high;
};

/// A state-variable filter, which stays stable however fast its cutoff moves.
Signal filtered(const Signal& signal, const Control& cutoff, double resonance, double Bands::*band) {
  // The middle band is multiplied by this on the way out, so its peak gain is 1 whatever the
  // resonance.
  const double damping = 1 / resonance;
  double tunedTo = 0;
  double slope = 0;
  double scale = 0;
  double middleState = 0;
  double lowState = 0;
  // The states carry over from one sample to the next, so the samples must be made in order.
  return generate(signal.size(), [&](std::size_t i) {
    if (cutoff[i] != tunedTo) {
      tunedTo = cutoff[i];
      // The tangent runs to infinity at half the sample rate. Stopping at 0.45 of it keeps the
      // slope at or below about 6.3.
      slope = std::tan(std::numbers::pi * std::min(tunedTo / sampleRate, 0.45));
      scale = 1 / (1 + slope * (slope + damping));
    }
    // The tiny offset keeps silence from decaying into denormal numbers, which are very slow.
    const double high = (signal.samples[i] + 1e-15 - (slope + damping) * middleState - lowState) * scale;
    const double middle = slope * high + middleState;
    const double low = slope * middle + lowState;
    // The states move only after all three bands are worked out from the old ones. Each takes its
    // step a second time here, as trapezoidal integration requires.
    middleState = middle + slope * high;
    lowState = low + slope * middle;
    return Bands{low, middle * damping, high}.*band;
  });
}

// A ring in which a sample becomes the oldest after exactly as many pushes as the line is long.
// Read the oldest before pushing, which overwrites it. The length must be at least 1.
class DelayLine {
 public:
  explicit DelayLine(std::size_t length) : samples_(length) {}

  double oldest() const { return samples_[next_]; }
  void push(double sample) {
    samples_[next_] = sample;
    if (++next_ == samples_.size()) next_ = 0;
  }

 private:
  std::vector<double> samples_;
  std::size_t next_ = 0;
};

/// Smears attacks in time without colouring them.
Signal diffused(Signal signal) {
  for (const std::size_t length : {113, 163, 293, 409}) {
    DelayLine line(length);
    for (float& sample : signal.samples) {
      const double stored = sample + 0.65 * line.oldest();
      sample = static_cast<float>(line.oldest() - 0.65 * stored);
      line.push(stored);
    }
  }
  return signal;
}

/// One of the ways that sound takes round a hall, losing strength and treble on each trip.
class Reflection {
 public:
  // The loss per trip grows with the length, so long and short lines fall by 60 decibels in the
  // same time. A line lasting a fiftieth of `seconds` loses 1.2 decibels on each of 50 trips.
  Reflection(std::size_t length, double seconds)
      : line_(length), gain_(decibelsToGain(-60 * static_cast<double>(length) / sampleRate / seconds)) {}

  // Advances the treble filter, so it must run exactly once per sample, and before the send that
  // subtracts its result.
  double arrive() { return heard_ += 0.7 * (line_.oldest() * gain_ - heard_); }
  void send(double sample) { line_.push(sample - heard_); }

 private:
  DelayLine line_;
  double gain_;
  double heard_ = 0;
};

}  // namespace

Signal lowPass(const Signal& signal, const Control& cutoff, double resonance) {
  return filtered(signal, cutoff, resonance, &Bands::low);
}

Signal highPass(const Signal& signal, const Control& cutoff, double resonance) {
  return filtered(signal, cutoff, resonance, &Bands::high);
}

Signal bandPass(const Signal& signal, const Control& centre, double resonance) {
  return filtered(signal, centre, resonance, &Bands::middle);
}

Signal driven(const Signal& signal, double amount) {
  return generate(signal.size(), [&](std::size_t i) { return std::tanh(signal.samples[i] * amount); });
}

Stereo reverberation(const Signal& signal, double seconds) {
  // The added silence gives the tail room to die away after the signal ends.
  Signal padded = signal;
  padded.samples.resize(signal.size() + samplesIn(seconds));
  const Signal input = diffused(highPass(padded, 220));

  std::vector<Reflection> reflections;
  // The lengths are all prime, so the repeats of different lines seldom fall together into an
  // audible pitch.
  for (const std::size_t length : {743, 941, 1151, 1327, 1559, 1811, 2069, 2399}) {
    reflections.emplace_back(length, seconds);
  }
  Stereo hall;
  for (const float sample : input.samples) {
    std::array<double, 2> sides{};
    for (std::size_t i = 0; i < reflections.size(); ++i) sides[i % 2] += reflections[i].arrive();
    // Each reflection gets twice the mean of all, less its own: a mix that neither gains nor loses energy.
    const double shared = 2 * (sides[0] + sides[1]) / static_cast<double>(reflections.size());
    // This needs a loop of its own, since the shared part is known only once every reflection has
    // arrived. The input's sign runs + + - - and repeats, giving each side two of either.
    for (std::size_t i = 0; i < reflections.size(); ++i) reflections[i].send(shared + (i % 4 < 2 ? sample : -sample));
    hall.left.samples.push_back(static_cast<float>(sides[0] * 0.25));
    hall.right.samples.push_back(static_cast<float>(sides[1] * 0.25));
  }
  return hall;
}

// Echoes 1 and 3 go left, 2 and 4 right. The first is at full strength, and the others follow at
// 0.55, 0.30 and 0.17 of it, each duller than the last.
Stereo echoes(const Signal& signal, double secondsApart) {
  Stereo all;
  Signal echo = signal;
  for (int number = 1; number <= 4; ++number) {
    (number % 2 == 1 ? all.left : all.right).add(echo, samplesIn(number * secondsApart));
    echo = lowPass(echo, 3000) * 0.55;
  }
  return all;
}

}  // namespace sound
