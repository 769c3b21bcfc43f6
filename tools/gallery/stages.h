#pragma once

#include <filesystem>

namespace gallery {

/// Writes each stage whole, and a sheet of all nine as a round's first view shows them.
void writeStages(const std::filesystem::path& folder);

}  // namespace gallery
