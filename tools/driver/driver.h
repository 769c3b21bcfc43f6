#pragma once

#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/director.h"
#include "core/fighter.h"
#include "engine/devices.h"
#include "frontend/game.h"
#include "frontend/offline_adverts.h"

namespace driver {

/// A line that cannot be carried out.
class BadLine : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

class Words;

/// Runs the real game without a window, one command a line. ARCHITECTURE.md lists the commands.
class Driver {
 public:
  struct Options {
    std::ostream* trace = nullptr;
    /// Saves a frame as a picture, or throws. Without it `shot` is a bad line.
    std::function<void(const engine::DrawList&, const std::string& path)> shoot;
    core::Adverts* adverts = nullptr;  ///< Offline ones by default.
    std::function<void(std::string_view address)> openPage;
    engine::Log log;
  };

  Driver() : Driver(Options{}) {}
  explicit Driver(Options options);

  /// Throws BadLine.
  void execute(std::string_view line);
  /// Throws BadLine, with the line's number in front of the reason.
  void executeAll(std::istream& script);

  /// Does nothing once the game has ended.
  void run(int frames = 1);

  frontend::Game& game() { return game_; }
  engine::World& world() { return game_.world(); }
  engine::Devices& devices() { return devices_; }
  /// Null outside a fight.
  core::Director* director() { return core::Director::of(world()); }
  long long frame() const { return frame_; }

 private:
  void seed(Words& words);
  void fight(Words& words);
  void runFrames(Words& words);
  void key(Words& words);
  void pad(Words& words);
  void pointer(Words& words);
  void touch(Words& words);
  void set(Words& words);
  void trace(Words& words);
  void shot(Words& words);

  Options options_;
  frontend::OfflineAdverts offlineAdverts_;
  frontend::Game game_;
  engine::Devices devices_;
  long long frame_ = 0;
  bool tracing_ = false;
};

}  // namespace driver
