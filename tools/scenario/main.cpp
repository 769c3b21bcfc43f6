#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <span>

#include "art/paint.h"
#include "driver/digests.h"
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

/// Plays each scenario and writes the digests of its trace beside it, for the golden replay test to compare with.
int writeDigests(std::span<char*> scenarios) {
  for (const std::filesystem::path path : scenarios) {
    std::ifstream file(path);
    if (!file) {
      std::cerr << "scenario: cannot read " << path.string() << '\n';
      return 2;
    }
    driver::TraceLines lines;
    std::ostream trace(&lines);
    driver::Driver({.trace = &trace}).executeAll(file);
    driver::TraceDigests digests;
    for (const std::string& line : lines.lines()) digests.add(line);
    digests.finish();

    std::filesystem::path target = path;
    target.replace_extension(".digests");
    std::ofstream out(target);
    out << "# The trace of " << path.filename().string() << ", " << driver::TraceDigests::blockFrames
        << " frames a block: the digest of each field's column in the\n# block, and two letters of each frame's "
        << "digest. Written by scenario --digests; the golden replay test compares\n# them with a new run.\n";
    digests.write(out);
    if (!out) {
      std::cerr << "scenario: cannot write " << target.string() << '\n';
      return 2;
    }
    std::cout << target.string() << ": " << lines.lines().size() << " frames\n";
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  constexpr int badInput = 2;
  const std::span arguments(argv + 1, argv + argc);
  if (!arguments.empty() && std::string_view(arguments[0]) == "--digests") {
    try {
      return writeDigests(arguments.subspan(1));
    } catch (const driver::BadLine& error) {
      std::cerr << "scenario: " << error.what() << '\n';
      return badInput;
    }
  }
  if (arguments.size() > 1) {
    std::cerr << "usage: scenario [FILE] | scenario --digests FILE...\n";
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
