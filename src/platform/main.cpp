#include <cstdlib>
#include <exception>
#include <iostream>
#include <random>

#include "art/font.h"
#include "platform/application.h"
#include "platform/window.h"

int main() {
  try {
    // Without a display nothing can be played, whatever else is missing: that is said first.
    const platform::Display display;
    art::fontFile();  // Before any thread paints, and before the window: no letter is drawn without it.
    const auto log = [](std::string_view line) { std::cout << line << '\n' << std::flush; };
    platform::Application(engine::seedsFrom(std::random_device{}()), log).run();
  } catch (const std::exception& error) {
    std::cerr << "skyfist: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
