#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/keyed.h"

// What fails to compile is shown by trying it; these are the cases that must go on compiling and reading right.

namespace {

enum class Shade { red, green2, blue, last = blue };
enum class Tier { low = -1, mid, high, last = high };

struct Lamp {
  Shade shade;
  int watts;
};

struct Room {
  engine::ByKey<Shade, int> lights;
  int doors;
};

// A name that ends in a digit, one in an unnamed namespace and a negative one are still named values.
static_assert(engine::namesAnEnumerator<Shade::green2>());
static_assert(engine::namesAnEnumerator<Tier::low>());
static_assert(!engine::namesAnEnumerator<static_cast<Shade>(3)>());
static_assert(!engine::namesAnEnumerator<static_cast<Shade>(-2)>());
static_assert(!engine::namesAnEnumerator<static_cast<Shade>(12)>());

TEST(ByKey, EachKindOfTableGivesEachKeyItsOwnRow) {
  constexpr engine::ByKey<Shade, Lamp, Shade::last, &Lamp::shade> lamps{{
      {Shade::red, 40},
      {Shade::green2, 60},
      {Shade::blue, 75},
  }};
  constexpr engine::ByKey<Shade, int, Shade::green2> firstTwo{{{Shade::red, 1}, {Shade::green2, 2}}};
  constexpr engine::ByKey<Shade, Room> rooms{{
      {Shade::red, {{{{Shade::red, 1}, {Shade::green2, 2}, {Shade::blue, 3}}}, 1}},
      {Shade::green2, {{{{Shade::red, 4}, {Shade::green2, 5}, {Shade::blue, 6}}}, 2}},
      {Shade::blue, {{{{Shade::red, 7}, {Shade::green2, 8}, {Shade::blue, 9}}}, 3}},
  }};

  EXPECT_EQ(lamps[Shade::green2].watts, 60);
  EXPECT_EQ(lamps.size(), 3U);
  EXPECT_EQ(firstTwo.size(), 2U);
  EXPECT_EQ(firstTwo[Shade::green2], 2);
  EXPECT_EQ(rooms[Shade::green2].lights[Shade::blue], 6);
  EXPECT_EQ(rooms[Shade::blue].doors, 3);

  int total = 0;
  for (const Lamp& lamp : lamps) total += lamp.watts;
  EXPECT_EQ(total, 175);
  EXPECT_THROW(static_cast<void>(firstTwo[Shade::blue]), std::out_of_range);
}

}  // namespace
