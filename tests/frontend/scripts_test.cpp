/*
 * Checks two frontend pieces against a small engine world: a collision map built from placed
 * tiles, and a touch key that answers a finger on one kind of system alone. The tests build a
 * world, start a room, call the piece and read the outcome back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "frontend/scripts/collision_map.h"
#include "frontend/scripts/touch_key.h"

namespace frontend {
namespace {

TEST(Scripts, TheCollisionMapHoldsTheWholeSquaresOfTheSolidLayer) {
  std::vector<std::string> rows;
  engine::World world(engine::seedsFrom(1), [&](std::string_view line) { rows.emplace_back(line); });
  world.start({{"room", {100, 70}}});
  // Of these three tiles, only the two with 10 reach the map; the one with 20 leaves its square
  // empty.
  const std::array<Tile, 3> tiles{{{{32, 0, 64, 32}, 10, 96}, {{0, 32, 32, 64}, 10}, {{64, 32, 96, 64}, 20}}};
  const CollisionMap grid = CreateCollisionMap(world, tiles);

  // A room of 100 by 70 holds three whole columns and two whole rows of 32, so the strips past 96
  // and 64 drop out.
  EXPECT_THAT(rows, testing::ElementsAre("_1_", "1__"));
  EXPECT_EQ(GetCollision(grid, {63, 31}), 3) << "its picture's left edge, 96, in columns of 32";
  EXPECT_EQ(GetCollision(grid, {0, 32}), 0);
  // In order: the square of the tile with 20, left of the room, and the two strips inside the room
  // but past the whole squares.
  for (const engine::Vec2 point : {engine::Vec2{70, 40}, {-1, 40}, {98, 0}, {0, 66}}) {
    EXPECT_EQ(GetCollision(grid, point), -1) << point.x << ", " << point.y;
  }
}

TEST(Scripts, ATouchKeyBecomesARegionOnlyOnAMobileSystem) {
  static constexpr engine::Kind kind{"button"};
  static constexpr engine::Sprite sprite{"button", 1, {-10, -10, 10, 10}};
  for (const System system : {System::desktop, System::mobile}) {
    engine::World world(engine::seedsFrom(1));
    world.start({{"room", {640, 360}}});
    AddVKey(world, world.create<engine::Instance>(kind, engine::Vec2{100, 100}, &sprite), engine::Key::R, system);
    world.tick({.fingers = {{236, 236}}});
    EXPECT_EQ(world.input.key(engine::Key::R).pressed(), system == System::mobile);
    EXPECT_EQ(world.exists(kind), system == System::mobile);
  }
}

}  // namespace
}  // namespace frontend
