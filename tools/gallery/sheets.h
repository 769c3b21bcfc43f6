#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "driver/digests.h"
#include "sheet.h"

namespace gallery {

/// One contact sheet of the art: the name of its file, and how to draw it. Each is drawn apart from the others, so
/// several may be drawn at once on separate threads.
struct SheetMaker {
  std::string name;  ///< Such as "poses-Tavlo.png".
  std::function<Sheet()> draw;
};

/// Every sheet of the art, in the order in which the gallery writes them.
std::vector<SheetMaker> allSheets();

/// Draws each sheet on one of the machine's threads and hands it to `use` with its place in `sheets`, on that thread.
/// Rethrows the first error once every thread has stopped.
void drawEach(const std::vector<SheetMaker>& sheets, const std::function<void(std::size_t, Sheet&)>& use);

/// The stored digests of the sheets as `gallery shots` writes them: a heading, and then the digests.
void writeShots(std::ostream& out, const driver::ShotDigests& digests);

// The sheets of each part of the art.
void addFighters(std::vector<SheetMaker>& sheets);
void addStages(std::vector<SheetMaker>& sheets);
void addEffects(std::vector<SheetMaker>& sheets);
void addInterface(std::vector<SheetMaker>& sheets);

}  // namespace gallery
