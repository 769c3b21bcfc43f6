#pragma once

#include "sound/music/score.h"
#include "sound/signal.h"

namespace sound {

/// Plays a song once through, and lets it ring on. Throws if its bars do not add up to its sound's length.
Stereo perform(const Song& song);

}  // namespace sound
