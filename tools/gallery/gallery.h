#pragma once

#include <filesystem>

namespace gallery {

/// Writes every sound, as the game plays it, to effects/NAME.wav or music/NAME.wav in `folder`.
void writeSounds(const std::filesystem::path& folder);

/// Writes a line for every sound, its name and its digest, to `file`.
void writeSoundDigests(const std::filesystem::path& file);

}  // namespace gallery
