#pragma once

#include "core/fighter.h"

namespace fighters {

/// Sets the fighter's sprite, animation speed and mirror from its form and pose code. It never touches the picture.
void showPose(core::Fighter& self);

/// What a fighter shows until its first pose.
const engine::Sprite& idleSpriteOf(const core::FighterKind& kind);

}  // namespace fighters
