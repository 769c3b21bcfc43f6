#pragma once

#include <span>
#include <vector>

#include "engine/world.h"

// A grid of a tiled room for collision lookups. No room has tiles yet, so nothing calls it.

namespace frontend {

struct Tile {
  engine::Box area;
  int depth = 0;
  int sourceLeft = 0;  ///< The left edge of its picture in the tile set.
};

/// One entry for each whole 32 x 32 square of the room, row after row: the tile set's column, or -1.
struct CollisionMap {
  int columns = 0;
  std::vector<int> map;
};

/// Takes the tiles at depth 10, and draws the result row by row in the debug log.
CollisionMap CreateCollisionMap(const engine::World& world, std::span<const Tile> tiles);

/// -1 where there is no tile, and outside the grid.
int GetCollision(const CollisionMap& grid, engine::Vec2 point);

}  // namespace frontend
