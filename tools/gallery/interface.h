#pragma once

#include <filesystem>

namespace gallery {

/// Writes each menu backdrop, and one sheet of all the smaller sprites of the menus and the touch pad.
void writeInterface(const std::filesystem::path& folder);

}  // namespace gallery
