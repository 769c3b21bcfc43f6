#include <fstream>
#include <iostream>
#include <span>

#include "driver/driver.h"

int main(int argc, char** argv) {
  constexpr int badInput = 2;
  const std::span arguments(argv + 1, argv + argc);
  if (arguments.size() > 1) {
    std::cerr << "usage: scenario [FILE]\n";
    return badInput;
  }

  std::ifstream file;
  if (!arguments.empty()) {
    file.open(arguments[0]);
    if (!file) {
      std::cerr << "scenario: cannot read " << arguments[0] << '\n';
      return badInput;
    }
  }

  try {
    driver::Driver({.trace = &std::cout}).executeAll(arguments.empty() ? std::cin : file);
  } catch (const driver::BadLine& error) {
    std::cerr << "scenario: " << error.what() << '\n';
    return badInput;
  }
}
