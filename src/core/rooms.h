#pragma once

#include "engine/room.h"

namespace core::room {

/// In room order. The numbers of the main menu and of the three fight rooms double as mode codes.
enum : engine::RoomId {
  rm_menu = 0,
  MainMenu = 1,
  Character_Select_LocalVS,
  Fight_LocalVS = 3,
  Fight_SimpleMatch = 4,
  Character_Select_SimpleMatch,
  Character_Select_SimpleMatch_Mobile,
  Character_Select_Tournament,
  Character_Select_Tournament_Mobile,
  Fight_Tournament = 9,
  Credits,
  PauseMenu,
  PauseMenu2,
  PauseControls3,
  PauseControls,
  PauseControls2,
  Congrats,
  count,
};

constexpr bool isFight(engine::RoomId id) {
  return id == Fight_LocalVS || id == Fight_SimpleMatch || id == Fight_Tournament;
}

/// Where the mode with this code begins and ends.
constexpr engine::RoomId selectRoomOf(engine::RoomId modeCode) {
  switch (modeCode) {
    case Fight_LocalVS: return Character_Select_LocalVS;
    case Fight_SimpleMatch: return Character_Select_SimpleMatch;
    case Fight_Tournament: return Character_Select_Tournament;
    default: return MainMenu;
  }
}

}  // namespace core::room
