/*
 * Builds the table that ties each room id to its name, size, backdrop and entry function. The
 * entry functions are wrapped in lambdas that hold context, openPage and the select rooms' layouts
 * by reference. The room rm_menu runs startUp, which resets the globals, the sound and the adverts
 * and then moves on to the next room.
 */
#include "frontend/rooms.h"

#include <algorithm>

#include "core/arena.h"
#include "core/sprites.h"
#include "frontend/settings.h"
#include "frontend/widget.h"

namespace frontend {
namespace {

void startUp(const core::Context& context) {
  engine::World& world = context.world;
  world.random.reseed();
  world.flushTextures();
  world.frameRate = menuFrameRate;
  // All globals go back to their defaults, so choices made before a restart do not carry over.
  context.globals = {};
  // After a restart the gain would otherwise stay at 0 while the switch says that sound is on.
  world.audio.setMasterGain(1);
  context.adverts.start(settings::advertApplication);
  world.goToNextRoom();
}

}  // namespace

std::vector<engine::RoomDefinition> roomTable(const core::Context& context, const OpenPage& openPage) {
  using namespace core::room;
  using layout::bindingsRoom;
  using layout::menuRoom;

  // Rows are filled in by id, not appended, so an id without an assignment below would keep an
  // empty definition.
  std::vector<engine::RoomDefinition> rooms(count);
  const auto with = [&context](auto enter) { return [&context, enter] { enter(context); }; };
  const auto select = [&](engine::RoomId id, std::string_view name) {
    // Each id passed in must have an entry in layout::selectRooms, as the iterator is dereferenced
    // at once. The lambda refers to that entry and does not copy it.
    const layout::SelectRoom& room = *std::ranges::find(layout::selectRooms, id, &layout::SelectRoom::id);
    rooms[id] = {name, layout::selectRoom, room.backdrop, [&context, &room] { enterSelectRoom(context, room); }};
  };
  // The three fight rooms begin with the picture of the default stage value.
  const engine::Sprite* stage = &core::stageBackgrounds[core::Stage{}];

  rooms[rm_menu] = {"rm_menu", menuRoom, nullptr, with(startUp)};
  rooms[MainMenu] = {"MainMenu", menuRoom, &bgMainMenu, [&] { enterMainMenu(context, openPage); }};
  select(Character_Select_LocalVS, "Character_Select_LocalVS");
  select(Character_Select_SimpleMatch, "Character_Select_SimpleMatch");
  select(Character_Select_SimpleMatch_Mobile, "Character_Select_SimpleMatch_Mobile");
  select(Character_Select_Tournament, "Character_Select_Tournament");
  select(Character_Select_Tournament_Mobile, "Character_Select_Tournament_Mobile");
  rooms[Fight_LocalVS] = {"Fight_LocalVS", core::fightRoomSize, stage, with(enterLocalVersus)};
  rooms[Fight_SimpleMatch] = {"Fight_SimpleMatch", core::fightRoomSize, stage, with(enterSimpleMatch)};
  rooms[Fight_Tournament] = {"Fight_Tournament", core::fightRoomSize, stage, with(enterTournamentBout)};
  rooms[PauseMenu] = {"PauseMenu", menuRoom, &bgPause, with(enterPauseMenu)};
  // The pointer twin runs the same entry function; ResumeEntry tells the two apart by the room's
  // id.
  rooms[PauseMenu2] = {"PauseMenu2", menuRoom, &bgPause, with(enterPauseMenu)};
  rooms[PauseControls3] = {"PauseControls3", menuRoom, &bgControlsMenu, with(enterControlsMenu)};
  rooms[PauseControls] = {"PauseControls", bindingsRoom, &bgControls, with(enterControlsScreen)};
  rooms[PauseControls2] = {"PauseControls2", bindingsRoom, &bgSpecials, with(enterSpecialsScreen)};
  rooms[Credits] = {"Credits", menuRoom, &bgCredits, with(enterCredits)};
  rooms[Congrats] = {"Congrats", menuRoom, &bgCongrats, with(enterCongrats)};
  return rooms;
}

}  // namespace frontend
