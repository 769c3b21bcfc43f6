#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/audio.h"

// Every sound, rendered when the game is built and stored in the program itself. Nothing is loaded: the system reads
// samples in as they are first played.

namespace soundbank {

/// In the form that sound/format.h describes. Throws for a sound that is not in `core::allSounds`.
std::span<const std::int16_t> samplesOf(const engine::Sound& sound);

/// Gives the memory of a sound's samples back to the system. They stay valid, and are read in again when needed.
void release(const engine::Sound& sound);

/// Sixteen hexadecimal digits that change with any sample of the sound, for a stored copy to name a sound that sounds
/// otherwise than it did.
std::string digestOf(const engine::Sound& sound);

}  // namespace soundbank
