#include <algorithm>
#include <string>
#include <vector>

#include "art/artwork.h"
#include "frontend/sprites.h"
#include "gallery.h"
#include "sheet.h"

namespace gallery {

void writeInterface(const std::filesystem::path& folder) {
  constexpr engine::Vec2 cell{120, 84};
  constexpr engine::Vec2 mostOfCell{112, 62};
  constexpr int columns = 14;

  std::vector<engine::SpriteDraw> parts;
  for (const engine::Sprite* sprite : frontend::allSprites()) {
    const engine::Box bounds = art::findArtwork(*sprite).value_or(art::Artwork{}).bounds;
    if (sprite->name.starts_with("bg")) {
      Sheet sheet({640, 360});
      const double scale = 640 / bounds.width();
      sheet.draw({.sprite = sprite, .scale = {scale, scale}});
      sheet.save(folder / ("interface-" + std::string(sprite->name) + ".png"));
      continue;
    }
    const double scale = std::min({1.0, mostOfCell.x / bounds.width(), mostOfCell.y / bounds.height()});
    for (int picture = 0; picture < sprite->pictures; ++picture) parts.push_back({sprite, picture, {}, {scale, scale}});
  }

  const int rows = (static_cast<int>(parts.size()) + columns - 1) / columns;
  Sheet sheet({cell.x * columns, cell.y * rows});
  for (int i = 0; engine::SpriteDraw & part : parts) {
    const int row = i / columns;
    part.position = {cell.x * (i++ % columns + 0.5), cell.y * row + 36};
    sheet.draw(part);
    sheet.label(part.sprite->name, part.position + engine::Vec2{0, 39});
  }
  sheet.save(folder / "interface.png");
}

}  // namespace gallery
