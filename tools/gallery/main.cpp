#include <exception>
#include <filesystem>
#include <iostream>
#include <string_view>
#include <vector>

#include "gallery.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  if (arguments.size() != 2 || (arguments[0] != "pictures" && arguments[0] != "sounds" && arguments[0] != "digests")) {
    std::cerr << "usage: gallery pictures|sounds DIR | gallery digests FILE\n";
    return 2;
  }
  try {
    if (arguments[0] == "digests") {
      gallery::writeSoundDigests(arguments[1]);
      return 0;
    }
    const std::filesystem::path folder(arguments[1]);
    std::filesystem::create_directories(folder);
    if (arguments[0] == "pictures") {
      gallery::writeFighters(folder);
      gallery::writeStages(folder);
      gallery::writeEffects(folder);
      gallery::writeInterface(folder);
    } else {
      gallery::writeSounds(folder);
    }
  } catch (const std::exception& error) {
    std::cerr << "gallery: " << error.what() << '\n';
    return 1;
  }
}
