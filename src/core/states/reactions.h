#pragma once

#include <array>

#include "core/fighter.h"

namespace core {

/// How fast a reaction sends the fighter that it hurts.
struct ReactionSpeeds {
  double across;  ///< Times the way that the fighter drifts.
  double down;
};

// clang-format off
/// By controller, then by reaction: flinch, knockback, launch, spike. A human's knockback and the computer's spike in
/// the air add to the speeds that the fighter has; all others replace them.
inline constexpr std::array<std::array<ReactionSpeeds, 4>, controllerCount> reactionSpeeds{{
    {{{.across = 0.1, .down = 0}, {.across = 1, .down = 0}, {.across = 0.6, .down = -7}, {.across = 0.8, .down = 7}}},
    {{{.across = 0.1, .down = 0}, {.across = 1, .down = 0}, {.across = 0.8, .down = -7}, {.across = 0.8, .down = 7}}},
    {{{.across = 0.3, .down = 0}, {.across = 9, .down = 0}, {.across = 0.6, .down = -5},
      {.across = 0.6, .down = 3 * Fighter::grav}}},
}};
// clang-format on

constexpr const ReactionSpeeds& reactionSpeedsOf(const Fighter& self, Reaction reaction) {
  return reactionSpeeds[static_cast<int>(self.controller)][static_cast<int>(reaction)];
}

}  // namespace core
