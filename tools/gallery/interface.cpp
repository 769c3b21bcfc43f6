/*
 * Adds the sheets of the menus and touch pad to the gallery's list, split by sprite name. A sprite
 * whose name starts with "bg" gets a sheet to itself; the others share one grid. Only the makers
 * are stored here, so nothing is painted until a maker's draw function is called.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "art/artwork.h"
#include "frontend/sprites.h"
#include "sheets.h"

namespace gallery {
namespace {

engine::Box boundsOf(const engine::Sprite& sprite) {
  // A sprite without artwork gets the bounds of an empty Artwork here; Sheet::draw is what throws
  // for it.
  return art::findArtwork(sprite).value_or(art::Artwork{}).bounds;
}

bool isBackdrop(const engine::Sprite& sprite) {
  return sprite.name.starts_with("bg");
}

/// One sheet of all the smaller sprites of the menus and the touch pad.
Sheet parts() {
  constexpr engine::Vec2 cell{120, 84};
  constexpr engine::Vec2 mostOfCell{112, 62};
  constexpr int columns = 14;

  std::vector<engine::SpriteDraw> parts;
  for (const engine::Sprite* sprite : frontend::allSprites()) {
    if (isBackdrop(*sprite)) continue;
    const engine::Box bounds = boundsOf(*sprite);
    // Shrinks to fit but never enlarges: bounds of 224 by 62 give min(1, 0.5, 1) = 0.5.
    const double scale = std::min({1.0, mostOfCell.x / bounds.width(), mostOfCell.y / bounds.height()});
    for (int picture = 0; picture < sprite->pictures; ++picture) parts.push_back({sprite, picture, {}, {scale, scale}});
  }

  // Rounds up, so 15 pictures take (15 + 13) / 14 = 2 rows.
  const int rows = (static_cast<int>(parts.size()) + columns - 1) / columns;
  Sheet sheet({cell.x * columns, cell.y * rows});
  for (int i = 0; engine::SpriteDraw & part : parts) {
    const int row = i / columns;
    // The row is taken before i++ moves on to the next picture.
    part.position = {cell.x * (i++ % columns + 0.5), cell.y * row + 36};
    sheet.draw(part);
    sheet.label(part.sprite->name, part.position + engine::Vec2{0, 39});
  }
  return sheet;
}

}  // namespace

void addInterface(std::vector<SheetMaker>& sheets) {
  for (const engine::Sprite* sprite : frontend::allSprites()) {
    if (!isBackdrop(*sprite)) continue;
    sheets.push_back({"interface-" + std::string(sprite->name) + ".png", [sprite] {
                        Sheet sheet({640, 360});
                        const double scale = 640 / boundsOf(*sprite).width();
                        sheet.draw({.sprite = sprite, .scale = {scale, scale}});
                        return sheet;
                      }});
  }
  sheets.push_back({"interface.png", parts});
}

}  // namespace gallery
