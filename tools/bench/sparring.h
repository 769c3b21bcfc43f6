#pragma once

#include <optional>

#include "core/fight.h"
#include "engine/devices.h"
#include "frontend/game.h"

namespace bench {

/// Plays side 1 in fights that last until they are told to end.
class Sparring {
 public:
  enum class Style {
    mixed,     ///< Presses every key of the layout, and earns its ki.
    specials,  ///< Specials and transformations on endless ki: beams, flashes and shake.
    edges,     ///< Mostly backing off and flying up: figures kept inside the view at the wall and the ceiling.
  };

  Sparring(frontend::Game& game, engine::Devices& devices, Style style = Style::mixed)
      : game_(game), devices_(devices), style_(style) {}

  /// Starts a single match. Each number gives another pair of fighters and another stage.
  void startMatch(int number);
  void startTournament();

  /// To be called before each tick of a fight.
  void play();
  /// Knocks side 2 out.
  void win();

  /// Null outside a fight.
  core::Fight* fight() const;

 private:
  frontend::Game& game_;
  engine::Devices& devices_;
  Style style_;
  engine::Random random_{engine::seedsFrom(1)};
  std::optional<engine::Key> held_;
};

}  // namespace bench
