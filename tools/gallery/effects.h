#pragma once

#include <filesystem>

namespace gallery {

/// Writes sheets that show every effect, picture by picture.
void writeEffects(const std::filesystem::path& folder);

}  // namespace gallery
