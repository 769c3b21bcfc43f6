#pragma once

#include <string>
#include <vector>

#include "core/rooms.h"
#include "core/roster.h"
#include "engine/audio.h"

namespace core {

/// The values that outlive rooms, as they are at start-up. The game owns one of these.
struct Globals {
  bool volume = true;
  bool music = true;
  /// Set on entering a pause room, cleared by resuming. A fight room that finds it set restarts itself.
  bool pause = false;
  const engine::Sound* musicRoom = nullptr;  ///< The chosen fight music.

  bool round1 = true;
  bool round2 = false;
  bool round3 = false;
  int round1Winner = 0;  ///< Side 1 or 2.
  int round2Winner = 0;

  engine::RoomId room_behind_pause = room::MainMenu;  ///< The mode code.
  const FighterKind* player1Character = nullptr;
  const FighterKind* player2Character = nullptr;
  std::vector<const FighterKind*> enemiesSurvival;  ///< The tournament's opponents still to come, the next one first.

  std::string bannerId;
  std::string interId;
  bool interCargando = false;  ///< A full-screen advert is loading.
};

}  // namespace core
