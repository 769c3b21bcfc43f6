#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio.h"

namespace sound {

/// Synthesises a sound, in the form that format.h describes. Throws for one that has neither a recipe nor a score.
/// Music may be rendered on several threads at once; effects may not, since Flite has global state.
std::vector<std::int16_t> render(const engine::Sound& sound);

}  // namespace sound
