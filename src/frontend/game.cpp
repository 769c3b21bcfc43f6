#include "frontend/game.h"

#include <utility>

#include "core/director.h"
#include "core/sprites.h"
#include "fighters/fighters.h"

namespace frontend {
namespace {

void enterFight(const core::Context& context) {
  core::Globals& globals = context.globals;
  core::Fight& fight = context.world.create<core::Director>(context).fight;
  fighters::createFighter(fight, *globals.player1Character);
  fighters::createFighter(fight, *globals.player2Character);
  if (globals.music) context.world.audio.play(*globals.musicRoom, 1, engine::Playback::looped);
}

std::vector<engine::RoomDefinition> roomTable(const core::Context& context) {
  std::vector<engine::RoomDefinition> rooms(core::room::count, {"PauseMenu", {640, 360}});
  const auto fight = [&context] { enterFight(context); };
  const engine::Sprite* stage = core::stageBackgrounds.data();
  rooms[core::room::rm_menu] = {"rm_menu", {640, 360}, nullptr, [&context] { context.world.goToNextRoom(); }};
  rooms[core::room::MainMenu] = {"MainMenu", {640, 360}};
  rooms[core::room::Fight_LocalVS] = {"Fight_LocalVS", core::fightRoomSize, stage, fight};
  rooms[core::room::Fight_SimpleMatch] = {"Fight_SimpleMatch", core::fightRoomSize, stage, fight};
  rooms[core::room::Fight_Tournament] = {"Fight_Tournament", core::fightRoomSize, stage, fight};
  return rooms;
}

}  // namespace

Game::Game(Services services)
    : services_(std::move(services)),
      world_(services_.seeds, services_.log),
      context_{world_, globals_, services_.adverts} {
  world_.start(roomTable(context_));
}

void Game::tick(const engine::InputSnapshot& input) {
  for (engine::AsyncEvent& event : services_.adverts.takeEvents()) world_.post(std::move(event));
  world_.tick(input);
}

void Game::startFight(engine::RoomId fightRoom, const core::FighterKind& side1, const core::FighterKind* side2) {
  globals_.round1 = true;
  globals_.round2 = globals_.round3 = false;
  globals_.room_behind_pause = fightRoom;
  globals_.musicRoom = core::fightMusic[0];
  globals_.player1Character = &side1;
  globals_.player2Character = side2 ? side2 : &core::fighterKinds.back();
  world_.goTo(fightRoom);
  world_.changeRoomNow();
}

}  // namespace frontend
