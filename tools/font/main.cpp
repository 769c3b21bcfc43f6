// Says where the game finds its font file, or why it cannot, just as the game does at its start. The setup of a
// machine without a package manager builds it from its sources alone, before there is a build.

#include <exception>
#include <iostream>

#include "art/font.h"

int main() {
  try {
    std::cout << art::fontFile().string() << '\n';
  } catch (const std::exception& error) {
    std::cerr << "font: " << error.what() << '\n';
    return 1;
  }
}
