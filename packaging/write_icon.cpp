/*
 * Paints the icon at the pixel size in the first argument and writes it as PNG to the second's
 * path.
 */
#include <cstdlib>
#include <iostream>
#include <string>

#include "platform/icon.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: write_icon PIXELS FILE\n";
    return EXIT_FAILURE;
  }
  if (cairo_surface_write_to_png(platform::paintIcon(std::stoi(argv[1])).get(), argv[2]) != CAIRO_STATUS_SUCCESS) {
    std::cerr << "write_icon: cannot write " << argv[2] << '\n';
    return EXIT_FAILURE;
  }
}
