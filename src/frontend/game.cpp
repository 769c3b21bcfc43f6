/*
 * Game ties the world, the globals and the outside services into one context, starts the room
 * table and then runs a frame per tick. startFight goes straight to a fight, without the menus.
 */
#include "frontend/game.h"

#include <utility>

#include "frontend/advertising.h"
#include "frontend/match_setup.h"
#include "frontend/rooms.h"

namespace frontend {

Game::Game(Services services)
    : services_(std::move(services)),
      world_(services_.seeds, services_.log),
      context_{world_, globals_, services_.adverts} {
  world_.start(roomTable(context_, services_.openPage));
}

void Game::tick(const engine::InputSnapshot& input) {
  for (engine::AsyncEvent& event : services_.adverts.takeEvents()) world_.post(std::move(event));
  world_.tick(input);
}

void Game::startFight(engine::RoomId fightRoom, const core::FighterKind& side1, const core::FighterKind* side2) {
  world_.destroyAll(obj_banner);
  world_.room().persistent = false;
  globals_.pause = false;
  // This must come before the picks below: it clears both characters and records the fight room
  // that the next steps read.
  beginMode(context_, fightRoom);
  chooseStageAndMusic(context_, 0, 0);
  globals_.player1Character = &side1;
  globals_.player2Character = side2;
  beginMatch(context_);
  world_.changeRoomNow();
}

}  // namespace frontend
