#pragma once

#include <functional>
#include <string_view>

#include "core/context.h"
#include "engine/world.h"

namespace frontend {

/// What the game needs from outside.
struct Services {
  engine::SeedSource seeds;
  core::Adverts& adverts;
  std::function<void(std::string_view address)> openPage;
  engine::Log log;
};

/// The whole game, from start-up on. It owns all of its state, so several can run in one process.
class Game {
 public:
  explicit Game(Services services);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  /// Runs one frame. `world()` then has its picture, its sound commands and the rate of the next.
  void tick(const engine::InputSnapshot& input);

  /// Enters a fight room at once, set up as finished picks would have left it. The tournament takes no `side2`.
  void startFight(engine::RoomId fightRoom, const core::FighterKind& side1, const core::FighterKind* side2);

  engine::World& world() { return world_; }
  const engine::World& world() const { return world_; }
  core::Globals& globals() { return globals_; }

 private:
  Services services_;
  core::Globals globals_;
  engine::World world_;
  core::Context context_;
};

}  // namespace frontend
