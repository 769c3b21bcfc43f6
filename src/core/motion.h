#pragma once

namespace core {

class Fighter;

/// Applies the fighter's speeds, stopping at the walls and the opponent: across first, then up or down.
void applySpeeds(Fighter& self);

/// If `yspeed` would take the fighter into the opponent, or the two overlap already: stops at contact, slides clear
/// away from a near wall and steps back by `lastSpeed`.
void meetOpponentVertically(Fighter& self);

/// Jumps to `gap` px beyond the opponent, who lies in `direction`, or to `gap` px short of it if a wall stands within
/// 100 px behind it.
void teleportPastOpponent(Fighter& self, int direction, double gap = 90);

}  // namespace core
