/*
 * Gathers the rows of all move kinds into one list of states and makes them findable in two ways:
 * by state index, and through a MoveTable for each controller and character. The registry does
 * this once, at the first query, and is only read afterwards. A clash of two rows over one index
 * shows up then, as an exception.
 */
#include "moves/move_states.h"

#include <array>
#include <stdexcept>
#include <string>

#include "moves/charge.h"
#include "moves/computer_melee.h"
#include "moves/human_melee.h"
#include "moves/own_hold.h"
#include "moves/special.h"
#include "moves/transformation.h"

namespace moves {
namespace {

using core::MoveTable;
using core::StateIndex;

std::vector<MoveState> bindRows() {
  std::vector<MoveState> states;
  bindHumanMelee(states);
  bindComputerMelee(states);
  bindCharges(states);
  bindTransformations(states);
  bindSpecials(states);
  bindOwnHolds(states);
  return states;
}

// A move has a field of its own in the table, or is an own hold, or else counts as a special.
// Specials are numbered from 1, hence the subtraction.
void enterInto(MoveTable& table, const Routine& routine) {
  if (const auto member = moveWords[routine.move].field) {
    table.*member = routine.index;
  } else if (routine.move >= Move::special1hold) {
    table.ownHolds[routine.special() - 1] = routine.index;
  } else {
    // A later form with no special of its own uses the first form's.
    for (int form = 0; form < core::formCount; ++form) {
      StateIndex& field = table.specials[form][routine.special() - 1];
      // The result does not depend on the order of the rows. A first-form row fills only empty
      // slots, while a later form's row overwrites its own: if form 2 has a row, slot 2 ends with
      // that index whichever row comes first.
      if (form == routine.form || (routine.form == 0 && field == core::noState)) field = routine.index;
    }
  }
}

struct Registry {
  std::vector<MoveState> states = bindRows();
  // Must be declared after states, since members are initialized in that order and this one points
  // into the list. Growing states later would leave the pointers dangling.
  std::vector<const MoveState*> byIndex = indexByState(states);
  std::array<std::array<MoveTable, core::characterCount>, core::controllerCount> tables;

  Registry() {
    for (const MoveState& state : states) {
      const Routine& routine = state.routine;
      // Unlisted routines get no table entry but can still be found by index.
      if (routine.listed) {
        enterInto(tables[static_cast<int>(routine.controller)][static_cast<int>(routine.character)], routine);
      }
    }
  }
};

const Registry& registry() {
  // Built on the first call; if that throws, the next call tries again.
  static const Registry instance;
  return instance;
}

}  // namespace

std::vector<const MoveState*> indexByState(std::span<const MoveState> states) {
  std::vector<const MoveState*> byIndex(core::stateCount);
  for (const MoveState& state : states) {
    // A reference to the pointer, so that the assignment below fills the list itself. Each index
    // must be below stateCount.
    const MoveState*& slot = byIndex[state.routine.index];
    if (slot) {
      throw std::logic_error("two rows with one state index, " + std::to_string(state.routine.index) + ": " +
                             std::string(slot->routine.name) + " and " + std::string(state.routine.name));
    }
    slot = &state;
  }
  return byIndex;
}

std::span<const MoveState> allMoveStates() {
  return registry().states;
}

const MoveState* findMoveState(StateIndex index) {
  // The range check lets callers pass noState or the index of a state that is no move.
  return index >= 0 && index < core::stateCount ? registry().byIndex[index] : nullptr;
}

const MoveTable& moveTableOf(const core::FighterKind& kind) {
  return registry().tables[static_cast<int>(kind.controller)][static_cast<int>(kind.character)];
}

}  // namespace moves
