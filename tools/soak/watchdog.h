#pragma once

#include <array>
#include <bitset>
#include <stdexcept>
#include <unordered_set>

#include "core/director.h"
#include "core/fighter.h"
#include "framing.h"

namespace soak {

class Violation : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

using StateSet = std::bitset<core::stateCount>;

/// Checks, after every frame, what must hold whatever the players do.
class Watchdog {
 public:
  /// Throws Violation.
  void check(const engine::World& world);

  const StateSet& statesSeen() const { return statesSeen_; }
  const Overreach& overreach() const { return framing_.overreach(); }
  const Displacement& displacement() const { return framing_.displacement(); }

 private:
  /// The most instances that a room may hold, and the most sounds that may play at once.
  static constexpr std::size_t mostInstances = 150;
  static constexpr std::size_t mostVoices = 48;

  // In frames at the fight's rate: a condition that has held for this many frames in a row is reported.

  /// A round that one side has won, and that has not ended.
  static constexpr int decidedTooLong = 20 * core::fightFrameRate;
  /// A cinematic whose caster is not casting. A caster who is hit gives the camera back in its next step.
  static constexpr int withoutCasterTooLong = 2;
  static constexpr int cinematicTooLong = 20 * core::fightFrameRate;
  /// A fighter in one place, where it ought to move.
  static constexpr int inPlaceTooLong = 120 * core::fightFrameRate;

  struct FighterWatch {
    engine::Vec2 position;
    int framesInPlace = 0;
  };

  struct RoundWatch {
    std::array<FighterWatch, 2> fighters;
    int framesWithoutCaster = 0;
    int framesInCinematic = 0;
    int framesDecided = 0;
  };

  void checkPicture(const engine::World& world);
  void checkRound(const core::Director& director);
  void checkFighter(const core::Fighter& fighter, FighterWatch& watch);
  static void checkFinite(const core::Fighter& fighter);

  RoundWatch round_;
  StateSet statesSeen_;
  FramingMeter framing_;
  engine::DrawList list_;
  std::unordered_set<const engine::Sprite*> painted_;
};

}  // namespace soak
