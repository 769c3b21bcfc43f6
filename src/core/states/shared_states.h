#pragma once

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "core/states.h"

namespace core {

class Fighter;

/// Runs once a frame on the fighter whose `state` names it, after the fighter has moved. It sets the speeds for the
/// next frame and the pose for this one, and leaves by storing another state, which first runs in the next frame.
using StateRoutine = void (*)(Fighter& self);

/// A state that all fighters of a controller share: its index, the name by which a script reaches it, and its routine.
struct SharedState {
  StateIndex index;
  std::string_view name;
  StateRoutine routine;
};

/// Rejects, at compile time, a shared state outside the head of its controller's block, or two with one index or name.
template <class Rows>
consteval bool namesMatchIndices(const Rows& rows) {
  for (const SharedState& state : rows) {
    const auto holder =
        std::ranges::find_if(stateBlocks, [&](const StateBlock& block) { return block.holdsShared(state.index); });
    bool alone = true;
    for (const SharedState& other : rows) {
      alone = alone && (&other == &state || (other.index != state.index && other.name != state.name));
    }
    if (holder == stateBlocks.end() || !state.name.starts_with(holder->prefix) || !alone) {
      throw std::invalid_argument(
          "a shared state outside the head of its controller's block, or two with one index or name");
    }
  }
  return true;
}

/// Null if the index is not that of a shared state.
StateRoutine findSharedState(StateIndex index);
/// `noState` if no shared state has this name, such as `"IA_FlyToPlayer"`.
StateIndex findSharedStateNamed(std::string_view name);

}  // namespace core
