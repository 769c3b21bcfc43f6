#pragma once

#include <functional>
#include <span>
#include <vector>

#include "core/fighter.h"
#include "moves/routine.h"

namespace moves {

/// What a special sends out.
enum class Delivery { none, beam, thrown, burst, rush, slash };

/// What a move needs of the sprite that it shows. Picture counts and the art's timing are derived from these.
struct Cue {
  int form;
  core::Pose pose;
  int key;   ///< The picture of the box, the release, the aura or the flash.
  int last;  ///< The highest picture that the move waits for.
  Delivery delivery = Delivery::none;
  engine::Vec2 muzzle{};  ///< Where a special's shot leaves the fighter: x ahead, y down.
};

/// One table row, bound to its routine.
struct MoveState {
  Routine routine;
  std::function<void(core::Fighter&)> run;
  std::vector<Cue> cues;  ///< One for each form in which the move can run.
};

/// The rows by their state index, null where there is none. Throws std::logic_error, naming the rows, if two have
/// one index.
std::vector<const MoveState*> indexByState(std::span<const MoveState> states);

std::span<const MoveState> allMoveStates();
/// Null if the index is not that of a move.
const MoveState* findMoveState(core::StateIndex index);
const core::MoveTable& moveTableOf(const core::FighterKind& kind);

}  // namespace moves
