/*
 * Checks how much room a view leaves around a placed sprite, from a table of positions and scales.
 */
#include "engine/draw_list.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Clearance, CountsTheViewsRoomInWholeStepsOnTheSidesOfTheUnmirroredPicture) {
  constexpr Box seen{100, 50, 740, 410};
  struct Case {
    Vec2 position;
    Vec2 scale;
    Clearance expected;
  };
  constexpr int open = Clearance::open;
  // A step works out as 8 units times the scale. At x 140 the left edge is 40 away, 5 steps; at
  // 120 and half scale, 20 / 4 is 5 again. Parts of a step are dropped: 50 / 8 gives 6.
  const Case cases[]{
      {{140, 400}, {1, 1}, {.left = 5, .right = open, .top = open, .bottom = 1}},
      {{140, 400}, {-1, 1}, {.left = open, .right = 5, .top = open, .bottom = 1}},
      {{739, 100}, {1, 1}, {.left = open, .right = 0, .top = 6, .bottom = open}},
      {{420, 230}, {1, 1}, {}},
      {{120, 230}, {0.5, 1}, {.left = 5, .right = open, .top = open, .bottom = open}},
      {{90, 230}, {1, 1}, {.left = 0, .right = open, .top = open, .bottom = open}},
  };
  for (const Case& each : cases) {
    const Clearance clear = clearanceIn(seen, {.position = each.position, .scale = each.scale});
    EXPECT_EQ(clear, each.expected) << each.position.x << ", " << each.position.y << " at scale " << each.scale.x;
  }
  EXPECT_FALSE(Clearance{}.limited());
}

}  // namespace
}  // namespace engine
