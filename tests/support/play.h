#pragma once

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/director.h"
#include "driver/driver.h"

namespace support {

/// The scenario driver, with the shorthands that tests keep needing.
class Play : public driver::Driver {
 public:
  using Driver::Driver;

  static constexpr int introFrames = core::Director::introFrames;

  /// Runs scenario commands, separated by semicolons or line breaks.
  void script(std::string commands) {
    std::ranges::replace(commands, ';', '\n');
    std::istringstream lines(commands);
    executeAll(lines);
  }

  /// Starts a fight and runs it to the end of the round intro.
  void begin(core::Character side1, core::Character side2, core::Controller opposing = core::Controller::side2) {
    game().startFight(opposing == core::Controller::side2 ? core::room::Fight_LocalVS : core::room::Fight_SimpleMatch,
                      core::kindOf(side1, core::Controller::side1), &core::kindOf(side2, opposing));
    run(introFrames);
  }

  void hold(engine::Key which) { devices().setKey(which, true); }
  void release(engine::Key which) { devices().setKey(which, false); }
  /// Runs the one frame in which the key goes down. It is up again in the next.
  void tap(engine::Key which) {
    hold(which);
    run();
    release(which);
  }

  /// The frames that it took for the condition to hold, or -1 if it still does not after `limit`.
  template <class Condition>
  int runUntil(Condition holds, int limit = 1000) {
    for (int frames = 0; frames < limit; ++frames) {
      if (holds()) return frames;
      run();
    }
    return holds() ? limit : -1;
  }

  /// The fight that is on, and its fighters; a test that asks for them where there is none fails, naming the room.
  core::Fight& fight() {
    if (director() == nullptr) throw std::logic_error("no fight in " + std::string(room()));
    return director()->fight;
  }
  core::Fighter& p1() { return sideOf(fight().player1); }
  core::Fighter& p2() { return sideOf(fight().player2); }
  core::Globals& globals() { return game().globals(); }
  std::string_view room() { return world().definition(world().room().id).name; }

  int count(const engine::Kind& kind) {
    int found = 0;
    world().forEach(kind, [&](const engine::Instance&) { ++found; });
    return found;
  }

  /// Whether the last frame started this sound.
  bool started(const engine::Sound& sound) {
    return std::ranges::any_of(world().audio.commands(), [&](const engine::SoundCommand& command) {
      return command.type == engine::SoundCommand::Type::play && command.sound == &sound;
    });
  }

 private:
  core::Fighter& sideOf(core::Fighter* fighter) {
    if (fighter == nullptr) throw std::logic_error("a side without its fighter in " + std::string(room()));
    return *fighter;
  }
};

}  // namespace support
