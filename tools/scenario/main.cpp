#include <fstream>
#include <functional>
#include <iostream>
#include <span>

#include "art/paint.h"
#include "driver/driver.h"
#include "render/compositor.h"

namespace {

void shoot(render::Compositor& compositor, const engine::DrawList& list, const std::string& path) {
  constexpr render::Size size{static_cast<int>(engine::screenSize.x), static_cast<int>(engine::screenSize.y)};
  const art::Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.width, size.height));
  auto* pixels = reinterpret_cast<render::Pixel*>(cairo_image_surface_get_data(surface.get()));
  compositor.draw(list, {pixels, size, size.width});
  cairo_surface_mark_dirty(surface.get());
  if (cairo_surface_write_to_png(surface.get(), path.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw driver::BadLine("cannot write " + path);
  }
}

}  // namespace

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
    render::Compositor compositor;
    driver::Driver driver({.trace = &std::cout, .shoot = std::bind_front(shoot, std::ref(compositor))});
    driver.executeAll(arguments.empty() ? std::cin : file);
  } catch (const driver::BadLine& error) {
    std::cerr << "scenario: " << error.what() << '\n';
    return badInput;
  }
}
