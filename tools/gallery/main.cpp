/*
 * Command line of the gallery: it writes the art's sheets as PNG files, the digests of those
 * sheets, the sounds as WAV files, or the digests of the sounds. The arguments are checked before
 * anything is written. Both sheet commands go through gallery::drawEach, whose callbacks run on
 * several threads, and errors thrown below main end there as a message and exit code 1.
 */
#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "art/font.h"
#include "driver/digests.h"
#include "gallery.h"
#include "sheets.h"

namespace {

/// The sheets named, or all of them if none is.
std::vector<gallery::SheetMaker> sheetsNamed(const std::vector<std::string_view>& names) {
  std::vector<gallery::SheetMaker> sheets = gallery::allSheets();
  if (names.empty()) return sheets;
  std::vector<gallery::SheetMaker> named;
  // The result keeps the order of the names given, and one unknown name throws before any sheet is
  // drawn.
  for (const std::string_view name : names) {
    const auto found = std::ranges::find(sheets, name, &gallery::SheetMaker::name);
    if (found == sheets.end()) throw std::runtime_error("there is no sheet " + std::string(name));
    named.push_back(*found);
  }
  return named;
}

void writePictures(const std::filesystem::path& folder, const std::vector<std::string_view>& names) {
  std::filesystem::create_directories(folder);
  const std::vector<gallery::SheetMaker> sheets = sheetsNamed(names);
  // The index counts within the sheets chosen, not within all of them.
  gallery::drawEach(sheets, [&](std::size_t at, gallery::Sheet& sheet) { sheet.save(folder / sheets[at].name); });
}

void writeShots(const std::filesystem::path& file) {
  const std::vector<gallery::SheetMaker> sheets = gallery::allSheets();
  // One slot for each sheet, sized before the threads start, so each callback writes to its own
  // element and needs no lock.
  std::vector<driver::ShotDigests> each(sheets.size());
  gallery::drawEach(sheets, [&](std::size_t at, gallery::Sheet& sheet) {
    each[at].add(sheets[at].name, sheet.pixels(), sheet.width());
  });
  driver::ShotDigests digests;
  digests.setDrawnWith(art::drawnWith());
  // Joined in the order of the sheets, so the file does not depend on which thread finished first.
  for (driver::ShotDigests& sheet : each) digests.append(std::move(sheet));
  std::ofstream out(file);
  gallery::writeShots(out, digests);
  // Flushing first brings out a write error that buffered output would still hide.
  if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const std::string_view command = arguments.empty() ? "" : arguments[0];
  // Only pictures takes further arguments, the sheet names; the other commands need exactly one
  // path.
  const bool named = command == "pictures" && arguments.size() >= 2;
  if (!named && (arguments.size() != 2 || (command != "sounds" && command != "digests" && command != "shots"))) {
    std::cerr << "usage: gallery pictures DIR [SHEET...] | gallery sounds DIR | gallery digests FILE | "
                 "gallery shots FILE\n";
    return 2;
  }
  try {
    // Before any thread paints.
    if (command == "pictures" || command == "shots") art::fontFile();
    if (command == "pictures") {
      writePictures(arguments[1], {arguments.begin() + 2, arguments.end()});
    } else if (command == "shots") {
      writeShots(arguments[1]);
    } else if (command == "digests") {
      gallery::writeSoundDigests(arguments[1]);
    } else {
      const std::filesystem::path folder(arguments[1]);
      std::filesystem::create_directories(folder);
      gallery::writeSounds(folder);
    }
  } catch (const std::exception& error) {
    std::cerr << "gallery: " << error.what() << '\n';
    return 1;
  }
}
