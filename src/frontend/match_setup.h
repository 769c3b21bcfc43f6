#pragma once

#include "core/context.h"

// What the select rooms prepare for the fight rooms.

namespace frontend {

/// Begins a mode with round one, no picks, and no abandoned match left to come back to.
void beginMode(const core::Context& context, engine::RoomId modeCode);

/// Takes indices into `core::stageBackgrounds` and `core::fightMusic`.
void chooseStageAndMusic(const core::Context& context, int stage, int music);

/// Goes to the mode's fight room. A tournament first draws the order of its opponents.
void beginMatch(const core::Context& context);

}  // namespace frontend
