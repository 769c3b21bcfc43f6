#pragma once

#include <string_view>

#include "core/states.h"

namespace core {

class Fighter;

/// Runs once a frame on the fighter whose `state` names it, after the fighter has moved. It sets the speeds for the
/// next frame and the pose for this one, and leaves by storing another state, which first runs in the next frame.
using StateRoutine = void (*)(Fighter& self);

/// Null if the index is not that of a shared state.
StateRoutine findSharedState(StateIndex index);
/// `noState` if no shared state has this name, such as `"IA_FlyToPlayer"`.
StateIndex findSharedStateNamed(std::string_view name);

}  // namespace core
