#pragma once

#include <array>

#include "engine/geometry.h"

// Where things stand in the menus; the art paints its backdrops around these places.
//
// Many buttons act on a held or a released pointer, so a press that leaves one room could run on into the next. The
// places keep out of each other's way: the main menu and the controls menu stand on the left, the pause menu in the
// middle between the touch regions, and every back button in the top right corner, where nothing else ever is.

namespace frontend::layout {

inline constexpr engine::Vec2 menuRoom{1280, 720};
inline constexpr engine::Vec2 bindingsRoom{1024, 576};
inline constexpr engine::Vec2 selectRoom{640, 360};

/// What one unit of `menuRoom` measures in a room of this size.
constexpr double menuUnitIn(engine::Vec2 room) {
  return room.x / menuRoom.x;
}

/// Places at even distances.
struct Line {
  engine::Vec2 first;
  engine::Vec2 pitch;

  constexpr engine::Vec2 operator[](int index) const { return first + pitch * index; }
};

// These are in the units of `menuRoom`.
inline constexpr Line mainMenu{{290, 268}, {0, 60}};
inline constexpr Line pauseMenu{{640, 226}, {0, 80}};
inline constexpr Line controlsMenu{{290, 270}, {0, 100}};
inline constexpr Line socialButtons{{606, 696}, {170, 0}};
inline constexpr Line hints{{56, 696}, {150, 0}};
/// Side 2's, where it steers a menu too.
inline constexpr Line side2Hints{{874, 696}, {150, 0}};
inline constexpr engine::Vec2 pauseHeading{640, 122};
inline constexpr engine::Vec2 backButton{1200, 38};
inline constexpr engine::Vec2 congratsExit{640, 566};

// The bindings screens. Arrays of two hold side 1, then side 2.
/// Each side's tab stands over its column, in the same place on both screens.
inline constexpr std::array<double, 2> bindingsColumns{456, 772};
inline constexpr std::array<double, 6> controlsRows{118, 184, 248, 312, 376, 440};

struct SpecialsRow {
  double y;
  std::array<double, 2> charge{400, 718};
  std::array<double, 2> blast{512, 826};
  double keysShift = 0;  ///< Added to side 2's blast while that side is on the keyboard and pad slot 0 is empty.
};

/// Specials 1 to 4.
inline constexpr std::array<SpecialsRow, 4> specialsRows{{
    {.y = 160},
    {.y = 260, .charge = {412, 728}, .blast = {500, 826}, .keysShift = -6},
    {.y = 326},
    {.y = 426},
}};

}  // namespace frontend::layout
