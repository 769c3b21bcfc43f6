#pragma once

#include "core/fighter.h"
#include "engine/keyed.h"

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
  Push across;
  Push down;
};

/// How one controller's fighters move when they are hurt.
struct HurtMotion {
  engine::ByKey<Reaction, ReactionSpeeds> reactions;
  /// Knocked out: it falls, and drifts away from the opponent while it is in the air. On the ground it stands still
  /// across.
  ReactionSpeeds knockedOut;
};

/// The fall of a knocked-out fighter, which the computer's spike shares.
inline constexpr Push knockedOutFall{3 * Fighter::grav, Push::adds};

// clang-format off
inline constexpr engine::ByKey<Controller, HurtMotion> hurtMotion{{
    {Controller::side1, {
        .reactions = {{
            {Reaction::flinch,    {{0.1},             {0}}},
            {Reaction::knockback, {{1, Push::adds},   {0}}},
            {Reaction::launch,    {{0.6},             {-7}}},
            {Reaction::spike,     {{0.8},             {7}}},
        }},
        .knockedOut = {{0.2, Push::adds}, knockedOutFall},
    }},
    {Controller::side2, {
        .reactions = {{
            {Reaction::flinch,    {{0.1},             {0}}},
            {Reaction::knockback, {{1, Push::adds},   {0}}},
            {Reaction::launch,    {{0.8},             {-7}}},
            {Reaction::spike,     {{0.8},             {7}}},
        }},
        .knockedOut = {{0.6, Push::adds}, knockedOutFall},
    }},
    {Controller::computer, {
        .reactions = {{
            {Reaction::flinch,    {{0.3},             {0}}},
            {Reaction::knockback, {{9},               {0}}},
            {Reaction::launch,    {{0.6},             {-5}}},
            {Reaction::spike,     {{0.6, Push::adds}, knockedOutFall}},
        }},
        .knockedOut = {{0.2, Push::adds}, knockedOutFall},
    }},
}};
// clang-format on

constexpr const HurtMotion& hurtMotionOf(const Fighter& self) {
  return hurtMotion[self.controller];
}

constexpr const ReactionSpeeds& reactionSpeedsOf(const Fighter& self, Reaction reaction) {
  return hurtMotionOf(self).reactions[reaction];
}

/// Moves the fighter as the reaction does in one frame, away from the opponent.
inline void push(Fighter& self, const ReactionSpeeds& speeds) {
  speeds.across.apply(self.xspeed, self.drift());
  speeds.down.apply(self.yspeed);
}

}  // namespace core
