#pragma once

#include <array>

#include "core/fighter.h"
#include "moves/box_sprite.h"

// The steps that the humans' and the computer's melee moves are built from. Offsets are in px; "ahead" is the way the
// fighter looks, and a negative "down" is up.

namespace moves {

/// The move's one melee box.
struct Strike {
  int picture;
  core::Reaction reaction = core::Reaction::flinch;
  int ahead = 0;
  int down = 0;
  /// One for each form, or one for all of them, or none for the usual one.
  std::array<BoxSprite, core::formCount> sprites{};

  /// Makes the box if this is the frame of its picture.
  void makeIfDue(const core::Fighter& self) const;
};

/// The drift toward the opponent, in px a frame.
struct Lunge {
  double speed = 0.3;
  double rise = 0;
  int afterPicture = -1;  ///< It starts in the frame after this picture is reached.
  /// Finds the opponent anew in every frame, and stands still at its x.
  bool homes = false;

  /// Adds to the fighter's speeds, so it builds up in a move that never halts.
  void push(core::Fighter& self) const;
};

inline constexpr Lunge noLunge{.speed = 0};

/// Holds the opponent still. The reaction that frees it need not be the one that the move's own box causes.
struct Pin {
  enum class Lasts { never, entryOnly, untilState, untilPose };

  Lasts lasts = Lasts::never;
  core::Reaction reaction{};

  void hold(core::Fighter& opponent) const;
  void holdOnEntry(core::Fighter& opponent) const;
};

inline constexpr Pin onEntryOnly{Pin::Lasts::entryOnly};

constexpr Pin untilState(core::Reaction reaction) {
  return {Pin::Lasts::untilState, reaction};
}

/// A pose shows a frame later than its state begins, and a knock-out in the air shares pose 37.
constexpr Pin untilPose(core::Reaction reaction) {
  return {Pin::Lasts::untilPose, reaction};
}

/// Where a finisher lands, from the opponent's position.
struct Snap {
  int distance = 90;  ///< Short of the opponent; if negative, beyond it.
  int down = 0;
  int downByMirror = 0;  ///< Is multiplied by the mirror: below from one side, above from the other.

  void land(core::Fighter& self) const;
};

}  // namespace moves
