#pragma once

#include "engine/devices.h"
#include "frontend/game.h"
#include "frontend/offline_adverts.h"
#include "platform/event_pump.h"
#include "platform/mixer.h"
#include "platform/window.h"

namespace platform {

/// The game in its window: devices, tick, then sound and picture.
class Application {
 public:
  Application(engine::SeedSource seeds, engine::Log log);

  /// Plays in real time until the game ends or the window is closed.
  void run();

  /// Reads the devices and runs one frame of the game.
  void tick();
  void show();

  frontend::Game& game() { return game_; }
  engine::Devices& devices() { return devices_; }

 private:
  bool isOver() const { return events_.quitRequested() || game_.world().hasEnded(); }

  Window window_;
  Mixer mixer_;
  engine::Devices devices_;
  EventPump events_{window_.handle(), devices_};
  frontend::OfflineAdverts adverts_;
  frontend::Game game_;
  engine::DrawList list_;
  int textureFlushes_ = 0;
};

}  // namespace platform
