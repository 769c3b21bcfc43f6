/*
 * Holds the positions and settings that tell the five select rooms apart, so that one set of
 * cursors, buttons and captions can serve them all. Each SelectRoom record names its fight mode,
 * its twin for the other kind of device and its own FaceGrid, which turns a slot number into a
 * position.
 */
#pragma once

#include <array>

#include "core/rooms.h"
#include "frontend/layout.h"
#include "frontend/sprites.h"

namespace frontend::layout {

struct FaceGrid {
  engine::Vec2 first;
  engine::Vec2 pitch;
  int columns;
  double middleGap = 0;  ///< Cursor jumps cannot cross one, so only the pointer's rooms have it.

  // Slots run row by row, and the gap is added from the middle column on. With first {72, 89},
  // pitch {48, 48}, 6 columns and a gap of 256, slot 2 lies at {168, 89}, slot 3 at {472, 89} and
  // slot 9 at {472, 137}.
  constexpr engine::Vec2 operator[](int slot) const {
    const int column = slot % columns;
    const int row = slot / columns;
    return first + engine::Vec2{column * pitch.x + (2 * column >= columns ? middleGap : 0), row * pitch.y};
  }
};

/// One of the five select rooms.
struct SelectRoom {
  engine::RoomId id;
  // Twins share this value, so code that asks for the mode compares it and not the room's id.
  engine::RoomId modeCode;
  engine::RoomId twin;  ///< The same screen for the other kind of device. Local versus names itself.
  // Also decides whether the chooser arrows take taps and whether a back button is made.
  bool forPointer = false;
  const engine::Sprite* backdrop;
  FaceGrid grid;
  engine::Vec2 portrait;  ///< Side 1's.
  engine::Vec2 namePlate;
  engine::Vec2 preview;
  engine::Vec2 stageChooser;
  engine::Vec2 prompt;
};

// Slots 0 to 8 run from x 128 to x 512 at y 276; slot 9 starts the second row at y 327.
inline constexpr FaceGrid lowGrid{{128, 276}, {48, 51}, 9};
// Serves the second player in local versus and the computer's fighter in a single match.
inline constexpr engine::Vec2 side2Portrait{490, 125};
inline constexpr engine::Vec2 side2NamePlate{490, 228};

// The two choosers line up with the middle of the room, a little to the left of the origins of their labels.
inline constexpr engine::Vec2 musicChooser{320, 233};
inline constexpr engine::Vec2 musicLabel{333, 233};
inline constexpr engine::Vec2 pointerStageChooser{320, 288};
inline constexpr engine::Vec2 stageLabel{335, 288};
inline constexpr double labelScale = 0.6;

// Designated initializers must follow the order of the members; a room that leaves out forPointer
// is a pad room.
inline constexpr std::array<SelectRoom, 5> selectRooms{{
    {.id = core::room::Character_Select_SimpleMatch,
     .modeCode = core::room::Fight_SimpleMatch,
     .twin = core::room::Character_Select_SimpleMatch_Mobile,
     .backdrop = &bgSelectSimpleMatch,
     .grid = lowGrid,
     .portrait = {150, 125},
     .namePlate = {150, 228},
     .preview = {320, 152},
     .stageChooser = {320, 207},
     .prompt = {320, 15}},
    {.id = core::room::Character_Select_SimpleMatch_Mobile,
     .modeCode = core::room::Fight_SimpleMatch,
     .twin = core::room::Character_Select_SimpleMatch,
     .forPointer = true,
     .backdrop = &bgSelectSimpleMatchMobile,
     .grid = {{338, 87}, {47, 47}, 6},
     .portrait = {150, 125},
     .namePlate = {150, 228},
     .preview = {490, 288},
     .stageChooser = pointerStageChooser,
     .prompt = {455, 46}},
    {.id = core::room::Character_Select_Tournament,
     .modeCode = core::room::Fight_Tournament,
     .twin = core::room::Character_Select_Tournament_Mobile,
     .backdrop = &bgSelectTournament,
     .grid = lowGrid,
     .portrait = {325, 110},
     .namePlate = {320, 206},
     .preview = {520, 120},
     .stageChooser = {520, 175},
     .prompt = {120, 68}},
    {.id = core::room::Character_Select_Tournament_Mobile,
     .modeCode = core::room::Fight_Tournament,
     .twin = core::room::Character_Select_Tournament,
     .forPointer = true,
     .backdrop = &bgSelectTournamentMobile,
     .grid = {{72, 89}, {48, 48}, 6, 256},
     .portrait = {325, 110},
     .namePlate = {320, 206},
     .preview = {520, 276},
     .stageChooser = pointerStageChooser,
     .prompt = {120, 48}},
    {.id = core::room::Character_Select_LocalVS,
     .modeCode = core::room::Fight_LocalVS,
     .twin = core::room::Character_Select_LocalVS,
     .backdrop = &bgSelectLocalVS,
     .grid = lowGrid,
     .portrait = {150, 125},
     .namePlate = {150, 228},
     .preview = {320, 152},
     .stageChooser = {320, 207},
     .prompt = {320, 15}},
}};

}  // namespace frontend::layout
