#include <exception>
#include <filesystem>
#include <iostream>
#include <string_view>
#include <vector>

#include "gallery.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  if (arguments.size() != 2 || (arguments[0] != "pictures" && arguments[0] != "sounds")) {
    std::cerr << "usage: gallery pictures|sounds DIR\n";
    return 2;
  }
  try {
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
