#pragma once

#include <cstdint>
#include <vector>

#include "sound/signal.h"

namespace sound {

/// The level of the loudest fifth of a second, in decibels below full scale, weighted roughly as the ear does.
double loudness(const Signal& signal);
Signal atLoudness(const Signal& signal, double decibels);

enum class Ending {
  fade,  ///< What rings on past the end is faded out.
  loop,  ///< What rings on past the end is heard over the beginning.
};

/// The finished samples: exactly as long as `sound` says, at the given loudness, and clear of full scale.
std::vector<std::int16_t> master(const Stereo& mix, const engine::Sound& sound, Ending ending, double decibels);

}  // namespace sound
