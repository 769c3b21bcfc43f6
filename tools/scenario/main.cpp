/*
 * Runs scenarios through the driver. With one file, or standard input, it prints the trace and
 * saves each shot as a PNG file; with --digests or --shots it stores a compact record beside every
 * scenario given. Those two modes share writeBeside, which handles the files and leaves the run
 * itself to recordTrace or recordShots. Bad input ends with exit code 2.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <span>
#include <sstream>
#include <vector>

#include "art/font.h"
#include "art/paint.h"
#include "driver/digests.h"
#include "driver/driver.h"
#include "render/compositor.h"

namespace {

constexpr render::Size screen{static_cast<int>(engine::screenSize.x), static_cast<int>(engine::screenSize.y)};

void shoot(render::Compositor& compositor, const engine::DrawList& list, const std::string& path) {
  const art::Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, screen.width, screen.height));
  auto* pixels = reinterpret_cast<render::Pixel*>(cairo_image_surface_get_data(surface.get()));
  // The compositor writes straight into the surface's memory; at four bytes a pixel, a row is
  // screen.width pixels long.
  compositor.draw(list, {pixels, screen, screen.width});
  // Cairo has to be told that its memory was changed from outside before it reads the surface
  // again.
  cairo_surface_mark_dirty(surface.get());
  if (cairo_surface_write_to_png(surface.get(), path.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw driver::BadLine("cannot write " + path);
  }
}

/// Plays a scenario, writes what it keeps of the run, headed by the scenario's file name, and says in a few words how
/// much that was.
using Record = std::function<std::string(std::istream& scenario, const std::string& file, std::ostream& kept)>;

/// Writes each scenario's record beside it, with the extension `kept`, for a golden test to compare with.
int writeBeside(std::span<char*> scenarios, const std::string& kept, const Record& record) {
  // Stops at the first file that fails, leaving the records of those before it written. With no
  // files it does nothing and returns 0.
  for (const std::filesystem::path path : scenarios) {
    std::ifstream file(path);
    if (!file) {
      std::cerr << "scenario: cannot read " << path.string() << '\n';
      return 2;
    }
    // The record is built in memory and the target opened only afterwards, so a scenario that
    // throws leaves the stored record as it was.
    std::ostringstream out;
    const std::string summary = record(file, path.filename().string(), out);
    std::filesystem::path target = path;
    // Replaces the extension rather than adding to it: jump.txt with ".shots" gives jump.shots.
    target.replace_extension(kept);
    std::ofstream written(target);
    written << out.str();
    if (!written) {
      std::cerr << "scenario: cannot write " << target.string() << '\n';
      return 2;
    }
    std::cout << target.string() << ": " << summary << '\n';
  }
  return 0;
}

std::string recordTrace(std::istream& scenario, const std::string& file, std::ostream& kept) {
  driver::TraceLines lines;
  // `lines` is the stream's buffer, so the trace is collected in memory, a frame to a line, and
  // digested after the run.
  std::ostream trace(&lines);
  driver::Driver({.trace = &trace}).executeAll(scenario);
  driver::TraceDigests digests;
  for (const std::string& line : lines.lines()) digests.add(line);
  digests.finish();
  kept << "# The trace of " << file << ", " << driver::TraceDigests::blockFrames
       << " frames a block: the digest of each field's column in the\n# block, and two letters of each frame's "
       << "digest. Written by scenario --digests; the golden replay test compares\n# them with a new run.\n";
  digests.write(kept);
  return std::to_string(lines.lines().size()) + " frames";
}

std::string recordShots(std::istream& scenario, const std::string& file, std::ostream& kept) {
  render::Compositor compositor;
  std::vector<render::Pixel> pixels(static_cast<std::size_t>(screen.width) * screen.height);
  driver::ShotDigests digests;
  // Every shot is painted into the same buffer, so its digest must be taken here, before the next
  // one overwrites it.
  driver::Driver({.shoot = [&](const engine::DrawList& list, const std::string& name) {
    compositor.draw(list, {pixels.data(), screen, screen.width});
    digests.add(name, pixels, screen.width);
  }}).executeAll(scenario);
  digests.setDrawnWith(art::drawnWith());
  driver::writeScenarioShots(kept, file, digests);
  return std::to_string(digests.shots().size()) + " shots";
}

}  // namespace

int main(int argc, char** argv) {
  constexpr int badInput = 2;
  const std::span arguments(argv + 1, argv + argc);
  const std::string_view mode = arguments.empty() ? "" : arguments[0];
  // The digests mode records only the trace and paints nothing, so it can do without the font.
  if (mode != "--digests") {
    try {
      art::fontFile();  // Before the compositor's threads paint a shot.
    } catch (const std::runtime_error& error) {
      std::cerr << "scenario: " << error.what() << '\n';
      return EXIT_FAILURE;
    }
  }
  if (mode == "--digests" || mode == "--shots") {
    try {
      // The first argument is the mode; the rest are the scenarios.
      if (mode == "--shots") return writeBeside(arguments.subspan(1), ".shots", recordShots);
      return writeBeside(arguments.subspan(1), ".digests", recordTrace);
    } catch (const driver::BadLine& error) {
      std::cerr << "scenario: " << error.what() << '\n';
      return badInput;
    }
  }
  // Any other single argument is taken as the name of a scenario.
  if (arguments.size() > 1) {
    std::cerr << "usage: scenario [FILE] | scenario --digests FILE... | scenario --shots FILE...\n";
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
    // std::ref makes the callback paint with this compositor instead of a copy, so the compositor
    // has to outlive the driver and is declared first.
    driver::Driver driver({.trace = &std::cout, .shoot = std::bind_front(shoot, std::ref(compositor))});
    // Without an argument the scenario comes from standard input, and `file` stays unopened.
    driver.executeAll(arguments.empty() ? std::cin : file);
  } catch (const driver::BadLine& error) {
    std::cerr << "scenario: " << error.what() << '\n';
    return badInput;
  }
}
