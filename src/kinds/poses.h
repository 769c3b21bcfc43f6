#pragma once

#include "core/fighter.h"

namespace kinds {

/// Sets the fighter's sprite, animation speed and mirror from its form and pose code. It never touches the picture.
void showPose(core::Fighter& self);

/// The sprite to draw for the one that the fighter shows. In the frame in which a transformation ends, the pose table
/// already gives the new form's transformation at the picture on which the old one finished; only the old one's
/// sprite shows the new costume there.
const engine::Sprite* drawnSprite(const core::Fighter& self);

/// What a fighter shows until its first pose.
const engine::Sprite& idleSpriteOf(const core::FighterKind& kind);

}  // namespace kinds
