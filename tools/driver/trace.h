#pragma once

#include <iosfwd>

#include "engine/world.h"

namespace driver {

/// Writes one line of JSON with the values at the end of the frame that has just run.
void writeTrace(std::ostream& out, long long frame, const engine::World& world);

}  // namespace driver
