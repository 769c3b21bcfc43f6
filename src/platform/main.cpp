#include <cstdlib>
#include <exception>
#include <iostream>
#include <random>

#include "platform/application.h"

int main() {
  try {
    const auto log = [](std::string_view line) { std::cout << line << '\n' << std::flush; };
    platform::Application(engine::seedsFrom(std::random_device{}()), log).run();
  } catch (const std::exception& error) {
    std::cerr << "skyfist: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
