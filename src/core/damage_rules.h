#pragma once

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
  engine::ByKey<HitKind, HitRule> hits;
  const engine::Sound* comboSound;  ///< For the last hit of the five-hit combo.
  int comboSoundPriority;
};

inline constexpr HitAmounts guardBreakAmounts{0.5, 3, 1.5};
inline constexpr int blockStunFrames = 20;
inline constexpr int trailHitInterval = 14;

namespace damage_tables {

using HitKind::flinchBox, HitKind::knockbackBox, HitKind::launchBox, HitKind::spikeBox, HitKind::kiBlast,
    HitKind::trailSpecial, HitKind::thrownSpecial;
using enum Reaction;
using enum Stun;
using enum OnCinematic;
using enum OnAirGuardHit;

// clang-format off
inline constexpr DamageRules onSide1{{{
    {flinchBox,     {flinch,    {2,   5,   2.5}, {0.8, 2,  1},   byFooting,     12, &soundHit1,        ends}},
    {knockbackBox,  {knockback, {1.1, 4,   2},   {0.5, 2,  1},   byFooting,     20, &soundHit2,        ends}},
    {launchBox,     {launch,    {1.5, 6,   3},   {0.8, 3,  1.5}, air,           30, &soundHit3,        ends}},
    {spikeBox,      {spike,     {1.5, 6,   3},   {0.8, 3,  1.5}, groundThenAir, 30, &soundHit4,        ends}},
    {kiBlast,       {flinch,    {0.8, 2,   0},   {0.3, 1,  0},   byFooting,     16, &soundKiExplotion, ends, blocked}},
    {trailSpecial,  {flinch,    {0.8, 2.5, 0},   {0.3, 1,  0},   byFlight,      14, &soundHit1,        ends}},
    {thrownSpecial, {knockback, {20,  20,  0},   {5,   13, 0},   byFlight,      20, &soundHit2,        nothing}},
}}, &soundCombo, 1};

inline constexpr DamageRules onSide2{{{
    {flinchBox,     {flinch,    {2,   5,   2.5}, {0.8, 2,  1},   byFlight,      12, &soundHit1,        ends}},
    {knockbackBox,  {knockback, {1.1, 4,   2},   {0.5, 2,  1},   byFlight,      20, &soundHit3,        ends}},
    {launchBox,     {launch,    {1.5, 6,   3},   {0.6, 3,  1.5}, byFlight,      30, &soundHit4,        ends}},
    {spikeBox,      {spike,     {1.5, 6,   3},   {0.8, 3,  1.5}, ground,        30, &soundHit2,        ends,
                     breaksGuard}},
    {kiBlast,       {flinch,    {0.8, 2,   0},   {0.3, 1,  0},   byFooting,     16, &soundKiExplotion, ends}},
    {trailSpecial,  {flinch,    {0.8, 2.5, 0},   {0.3, 1,  0},   byFlight,      14, &soundHit1,        ends}},
    {thrownSpecial, {knockback, {20,  20,  0},   {5,   13, 0},   byFlight,      20, &soundHit2,        nothing}},
}}, &soundCombo, 0};

inline constexpr DamageRules onComputer{{{
    {flinchBox,     {flinch,    {2,   5,   2.5}, {0.8, 2,  1},   recovery,      30, &soundHit1,        removesMarker}},
    {knockbackBox,  {knockback, {1.1, 4,   2},   {0.5, 2,  1},   recovery,      30, &soundHit3,        nothing}},
    {launchBox,     {launch,    {1.5, 6,   3},   {0.6, 3,  1.5}, recovery,      35, &soundHit4,        nothing}},
    {spikeBox,      {spike,     {1.5, 6,   3},   {0.8, 3,  1.5}, recovery,      30, &soundHit2,        nothing}},
    {kiBlast,       {flinch,    {0.8, 2,   0},   {0.3, 1,  0},   recovery,      20, &soundKiExplotion, nothing,
                     absorbed, 5}},
    {trailSpecial,  {flinch,    {0.8, 2.5, 0},   {0.3, 1,  0},   recovery,      35, &soundHit1,        nothing}},
    {thrownSpecial, {knockback, {20,  20,  0},   {5,   13, 0},   recovery,      20, &soundHit2,        nothing}},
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
