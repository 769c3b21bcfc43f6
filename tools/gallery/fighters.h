#pragma once

#include <filesystem>

namespace gallery {

/// Writes the roster side by side, its silhouettes, its portraits, and every form's poses picture by picture.
void writeFighters(const std::filesystem::path& folder);

}  // namespace gallery
