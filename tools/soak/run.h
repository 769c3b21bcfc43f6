#pragma once

#include <cstdint>
#include <string>

#include "core/roster.h"
#include "watchdog.h"

namespace soak {

/// One match between two fighters, or, with no fighters, a wander from start-up through whatever it comes upon.
struct Plan {
  std::uint64_t seed = 0;
  const core::FighterKind* side1 = nullptr;
  const core::FighterKind* side2 = nullptr;
};

struct Outcome {
  long long frames = 0;
  StateSet statesSeen;
  std::string failure;  ///< Empty if the run was clean.
  std::string script;   ///< Repeats a failed run in the scenario tool.
};

/// Plays at random through the real input path, under the watchdog.
Outcome run(const Plan& plan);

}  // namespace soak
