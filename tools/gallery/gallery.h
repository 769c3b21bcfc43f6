#pragma once

#include <filesystem>

namespace gallery {

/// Writes the roster side by side, its silhouettes, its portraits, and every form's poses picture by picture.
void writeFighters(const std::filesystem::path& folder);

/// Writes each stage whole, and a sheet of all nine as a round's first view shows them.
void writeStages(const std::filesystem::path& folder);

/// Writes sheets that show every effect, picture by picture.
void writeEffects(const std::filesystem::path& folder);

/// Writes each menu backdrop, and one sheet of all the smaller sprites of the menus and the touch pad.
void writeInterface(const std::filesystem::path& folder);

/// Writes every sound, as the game plays it, to effects/NAME.wav or music/NAME.wav in `folder`.
void writeSounds(const std::filesystem::path& folder);

/// Writes a line for every sound, its name and its digest, to `file`.
void writeSoundDigests(const std::filesystem::path& file);

}  // namespace gallery
