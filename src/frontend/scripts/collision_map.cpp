/*
 * Samples a room's tiles into a grid of 32-unit squares and looks points up in it. Building and
 * lookup must agree on the order of entries: row after row, so the index is column plus row times
 * columns.
 */
#include "frontend/scripts/collision_map.h"

#include <algorithm>
#include <string>

namespace frontend {
namespace {

constexpr int square = 32;
constexpr int solidDepth = 10;
constexpr int empty = -1;

int entryAt(std::span<const Tile> tiles, engine::Vec2 corner) {
  // Where several tiles cover a corner, the first in the list wins. A picture at sourceLeft 64
  // gives column 2.
  const auto found = std::ranges::find_if(
      tiles, [corner](const Tile& tile) { return tile.depth == solidDepth && tile.area.contains(corner); });
  return found == tiles.end() ? empty : found->sourceLeft / square;
}

}  // namespace

CollisionMap CreateCollisionMap(const engine::World& world, std::span<const Tile> tiles) {
  const engine::Vec2 size = world.room().size;
  const int rows = static_cast<int>(size.y) / square;
  CollisionMap grid{.columns = static_cast<int>(size.x) / square};
  for (int row = 0; row < rows; ++row) {
    std::string text;
    for (int column = 0; column < grid.columns; ++column) {
      grid.map.push_back(entryAt(tiles, engine::Vec2{1.0 * column, 1.0 * row} * square));
      text += grid.map.back() == empty ? '_' : '1';
    }
    world.log(text);
  }
  return grid;
}

int GetCollision(const CollisionMap& grid, engine::Vec2 point) {
  const int rows = grid.columns == 0 ? 0 : static_cast<int>(grid.map.size()) / grid.columns;
  // The bounds are tested before the division, which rounds toward zero and would put x = -5 in
  // column 0. With 10 columns, the point (70, 40) reads entry 2 + 1 * 10 = 12.
  if (!engine::Box{0, 0, 1.0 * grid.columns * square, 1.0 * rows * square}.contains(point)) return empty;
  return grid.map[static_cast<int>(point.x) / square + static_cast<int>(point.y) / square * grid.columns];
}

}  // namespace frontend
