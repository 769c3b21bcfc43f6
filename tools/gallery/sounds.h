#pragma once

#include <filesystem>

namespace gallery {

/// Writes every sound, as the game plays it, to effects/NAME.wav or music/NAME.wav in `folder`.
void writeSounds(const std::filesystem::path& folder);

}  // namespace gallery
