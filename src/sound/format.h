#pragma once

#include <cstddef>

#include "engine/audio.h"

// Finished sounds are signed 16-bit samples, left and right in turn.

namespace sound {

/// A whole number of samples to the millisecond, and over a quarter less memory than the usual rates.
inline constexpr int sampleRate = 32000;
inline constexpr int channelCount = 2;

constexpr std::size_t samplesPerChannel(const engine::Sound& sound) {
  return static_cast<std::size_t>(sound.milliseconds) * (sampleRate / 1000);
}

}  // namespace sound
