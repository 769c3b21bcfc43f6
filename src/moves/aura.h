#pragma once

namespace moves {

// An aura's drawing depth. Fighters stand at 0.
inline constexpr int auraKindDepth = -1;  ///< Where a move sets none.
inline constexpr int inFront = -2;

}  // namespace moves
