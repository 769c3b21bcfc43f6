#pragma once

#include <array>
#include <cstddef>

#include "core/fighter.h"

namespace core {

/// What a reaction does to one of the speeds of the fighter that it hurts, in each frame that it moves it.
struct Push {
  enum Change { sets, adds };

  double by;  ///< Across, times the way that the fighter drifts; down as it stands.
  Change change = sets;

  constexpr void apply(double& speed, double way = 1) const { speed = change == adds ? speed + by * way : by * way; }
};

/// How fast a reaction sends the fighter that it hurts.
struct ReactionSpeeds {
  Reaction reaction;
  Push across;
  Push down;
};

/// One controller's reactions, in the order of `Reaction`.
struct ControllerReactions {
  Controller controller;
  std::array<ReactionSpeeds, 4> reactions;
};

// clang-format off
/// In the order of `Controller`.
inline constexpr std::array<ControllerReactions, controllerCount> reactionSpeeds{{
    {Controller::side1, {{
        {Reaction::flinch,    {0.1},             {0}},
        {Reaction::knockback, {1, Push::adds},   {0}},
        {Reaction::launch,    {0.6},             {-7}},
        {Reaction::spike,     {0.8},             {7}}}}},
    {Controller::side2, {{
        {Reaction::flinch,    {0.1},             {0}},
        {Reaction::knockback, {1, Push::adds},   {0}},
        {Reaction::launch,    {0.8},             {-7}},
        {Reaction::spike,     {0.8},             {7}}}}},
    {Controller::computer, {{
        {Reaction::flinch,    {0.3},             {0}},
        {Reaction::knockback, {9},               {0}},
        {Reaction::launch,    {0.6},             {-5}},
        {Reaction::spike,     {0.6, Push::adds}, {3 * Fighter::grav, Push::adds}}}}},
}};
// clang-format on

consteval bool keyedByTheirEnums() {
  for (std::size_t controller = 0; controller < reactionSpeeds.size(); ++controller) {
    const ControllerReactions& rows = reactionSpeeds[controller];
    if (static_cast<std::size_t>(rows.controller) != controller) return false;
    for (std::size_t at = 0; at < rows.reactions.size(); ++at) {
      if (static_cast<std::size_t>(rows.reactions[at].reaction) != at) return false;
    }
  }
  return true;
}
static_assert(keyedByTheirEnums(), "reaction speeds out of the order of Controller or Reaction");

constexpr const ReactionSpeeds& reactionSpeedsOf(const Fighter& self, Reaction reaction) {
  return reactionSpeeds[static_cast<int>(self.controller)].reactions[static_cast<int>(reaction)];
}

/// Moves the fighter as the reaction does in one frame, away from the opponent.
inline void push(Fighter& self, const ReactionSpeeds& speeds) {
  speeds.across.apply(self.xspeed, self.drift());
  speeds.down.apply(self.yspeed);
}

}  // namespace core
