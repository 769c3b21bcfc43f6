#pragma once

#include <array>

#include "core/attacks.h"
#include "core/sounds.h"
#include "engine/keyed.h"

// What each kind of hit does to each controller's fighter. The three tables differ on purpose.

namespace core {

struct HitAmounts {
  double health;
  double defenderKi;
  double attackerKi;
};

/// Which timer ends the reaction.
enum class Stun {
  byFooting,      ///< `airStunTimer` off the ground, else `groundStunTimer`.
  byFlight,       ///< `airStunTimer` in the flight state, else `groundStunTimer`: a jump counts as on the ground.
  ground,         ///< `groundStunTimer`.
  air,            ///< `airStunTimer`.
  groundThenAir,  ///< `airStunTimer`, and `groundStunTimer` ten frames sooner.
  recovery,       ///< The computer's `recoveryTimer`.
};

/// What a hit does to a fighter who is still reeling from a hit blocked in the air.
enum class OnAirGuardHit { absorbed, blocked, breaksGuard };

/// What a hit does to a running cinematic, whoever's it is.
enum class OnCinematic { nothing, removesMarker, ends };

struct HitRule {
  Reaction reaction;
  HitAmounts hit;
  HitAmounts blocked;
  Stun stun;
  int frames;
  const engine::Sound* sound;
  OnCinematic onCinematic;
  OnAirGuardHit onAirGuardHit = OnAirGuardHit::absorbed;
  int extraFramesFlyingLeft = 0;
};

struct DamageRules {
  std::array<HitRule, hitKindCount> hits;  ///< By `HitKind`.
  const engine::Sound* comboSound;         ///< For the last hit of the five-hit combo.
  int comboSoundPriority;
};

inline constexpr HitAmounts guardBreakAmounts{0.5, 3, 1.5};
inline constexpr int blockStunFrames = 20;
inline constexpr int trailHitInterval = 14;

namespace damage_tables {

using enum Reaction;
using enum Stun;
using enum OnCinematic;
using enum OnAirGuardHit;

// clang-format off
// Rows: the flinch, knockback, launch and spike boxes, the ki blast, the trail special, the thrown special.
inline constexpr DamageRules onSide1{{{
    {flinch,    {2,   5,   2.5}, {0.8, 2,  1},   byFooting,     12, &soundHit1,        ends},
    {knockback, {1.1, 4,   2},   {0.5, 2,  1},   byFooting,     20, &soundHit2,        ends},
    {launch,    {1.5, 6,   3},   {0.8, 3,  1.5}, air,           30, &soundHit3,        ends},
    {spike,     {1.5, 6,   3},   {0.8, 3,  1.5}, groundThenAir, 30, &soundHit4,        ends},
    {flinch,    {0.8, 2,   0},   {0.3, 1,  0},   byFooting,     16, &soundKiExplotion, ends, blocked},
    {flinch,    {0.8, 2.5, 0},   {0.3, 1,  0},   byFlight,      14, &soundHit1,        ends},
    {knockback, {20,  20,  0},   {5,   13, 0},   byFlight,      20, &soundHit2,        nothing},
}}, &soundCombo, 1};

inline constexpr DamageRules onSide2{{{
    {flinch,    {2,   5,   2.5}, {0.8, 2,  1},   byFlight,      12, &soundHit1,        ends},
    {knockback, {1.1, 4,   2},   {0.5, 2,  1},   byFlight,      20, &soundHit3,        ends},
    {launch,    {1.5, 6,   3},   {0.6, 3,  1.5}, byFlight,      30, &soundHit4,        ends},
    {spike,     {1.5, 6,   3},   {0.8, 3,  1.5}, ground,        30, &soundHit2,        ends, breaksGuard},
    {flinch,    {0.8, 2,   0},   {0.3, 1,  0},   byFooting,     16, &soundKiExplotion, ends},
    {flinch,    {0.8, 2.5, 0},   {0.3, 1,  0},   byFlight,      14, &soundHit1,        ends},
    {knockback, {20,  20,  0},   {5,   13, 0},   byFlight,      20, &soundHit2,        nothing},
}}, &soundCombo, 0};

inline constexpr DamageRules onComputer{{{
    {flinch,    {2,   5,   2.5}, {0.8, 2,  1},   recovery,      30, &soundHit1,        removesMarker},
    {knockback, {1.1, 4,   2},   {0.5, 2,  1},   recovery,      30, &soundHit3,        nothing},
    {launch,    {1.5, 6,   3},   {0.6, 3,  1.5}, recovery,      35, &soundHit4,        nothing},
    {spike,     {1.5, 6,   3},   {0.8, 3,  1.5}, recovery,      30, &soundHit2,        nothing},
    {flinch,    {0.8, 2,   0},   {0.3, 1,  0},   recovery,      20, &soundKiExplotion, nothing, absorbed, 5},
    {flinch,    {0.8, 2.5, 0},   {0.3, 1,  0},   recovery,      35, &soundHit1,        nothing},
    {knockback, {20,  20,  0},   {5,   13, 0},   recovery,      20, &soundHit2,        nothing},
}}, nullptr, 0};
// clang-format on

}  // namespace damage_tables

/// By the defender's controller.
inline constexpr engine::ByKey<Controller, DamageRules> damageRules{{
    {Controller::side1, damage_tables::onSide1},
    {Controller::side2, damage_tables::onSide2},
    {Controller::computer, damage_tables::onComputer},
}};

}  // namespace core
