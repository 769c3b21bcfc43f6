#pragma once

#include "moves/melee_table.h"

namespace moves {

/// One of `canAttack`, `canAttack2` and `canAttack3`, or none.
using AttackFlag = bool core::Fighter::*;

/// The point of a frame at which down with attack leaves for the down attack. The steps before it still happen.
enum class DownSwitch { never, beforeBox, afterBox, afterQueue, afterLunge };

/// The state in which a move ends that does not chain.
enum class EndsIn { normal, fly, eitherByFooting };

/// When a finisher takes its own `combo` back to 0.
enum class ComboReset { never, onEntry, atEnd, onEntryAndAtEnd };

/// What one side's fighters have in common in one move, unless their rows say otherwise.
struct HumanRole {
  AttackFlag clears;
  AttackFlag queues;                         ///< Set by an attack press.
  core::StateIndex core::MoveTable::*chain;  ///< Follows if the queued flag is set at the end.
  int window;                                ///< The frames for which the combo stays open after the move.
  EndsIn endsIn;
  DownSwitch downSwitch = DownSwitch::never;
};

namespace human_roles {

using core::Fighter;
using core::MoveTable;
using enum EndsIn;
using enum DownSwitch;

// clang-format off
inline constexpr ByMeleeMove<HumanRole> side1{{
    {Move::attack,     {&Fighter::canAttack,  &Fighter::canAttack2, &MoveTable::attack2,    10, normal}},
    {Move::attack2,    {&Fighter::canAttack2, &Fighter::canAttack3, &MoveTable::attack3,    10, normal}},
    {Move::attack3,    {&Fighter::canAttack3, nullptr,              nullptr,                20, normal}},
    {Move::attack4,    {nullptr,              nullptr,              nullptr,                20, normal}},
    {Move::attack5,    {nullptr,              nullptr,              nullptr,                20, normal}},
    {Move::attackdown, {&Fighter::canAttack,  &Fighter::canAttack2, nullptr,                30, normal}},
    {Move::airattack,  {&Fighter::canAttack,  &Fighter::canAttack2, &MoveTable::airattack2, 20, normal}},
    {Move::airattack2, {&Fighter::canAttack2, &Fighter::canAttack3, &MoveTable::airattack3, 20, normal, afterBox}},
    {Move::airattack3, {&Fighter::canAttack3, nullptr,              nullptr,                25, normal}},
    {Move::flyattack,  {&Fighter::canAttack,  &Fighter::canAttack2, &MoveTable::flyattack2, 20, fly,    afterLunge}},
    {Move::flyattack2, {&Fighter::canAttack2, &Fighter::canAttack3, &MoveTable::flyattack3, 20, fly,    beforeBox}},
    {Move::flyattack3, {&Fighter::canAttack3, nullptr,              nullptr,                25, fly}},
}};

inline constexpr ByMeleeMove<HumanRole> side2{{
    {Move::attack,     {&Fighter::canAttack,  &Fighter::canAttack2, &MoveTable::attack2,    10, normal}},
    {Move::attack2,    {&Fighter::canAttack2, &Fighter::canAttack3, &MoveTable::attack3,    10, normal}},
    {Move::attack3,    {&Fighter::canAttack3, nullptr,              nullptr,                20, normal}},
    {Move::attack4,    {nullptr,              nullptr,              nullptr,                20, normal}},
    {Move::attack5,    {nullptr,              nullptr,              nullptr,                20, normal}},
    {Move::attackdown, {&Fighter::canAttack3, nullptr,              nullptr,                30, eitherByFooting}},
    {Move::airattack,  {&Fighter::canAttack,  &Fighter::canAttack2, &MoveTable::airattack2, 20, normal}},
    {Move::airattack2, {&Fighter::canAttack2, &Fighter::canAttack3, &MoveTable::airattack3, 20, normal, afterBox}},
    {Move::airattack3, {&Fighter::canAttack3, nullptr,              nullptr,                25, normal}},
    {Move::flyattack,  {&Fighter::canAttack,  &Fighter::canAttack2, &MoveTable::flyattack2, 20, fly,    afterQueue}},
    {Move::flyattack2, {&Fighter::canAttack2, &Fighter::canAttack3, &MoveTable::flyattack3, 20, fly,    afterQueue}},
    {Move::flyattack3, {&Fighter::canAttack3, nullptr,              nullptr,                25, fly}},
}};
// clang-format on

}  // namespace human_roles

constexpr const HumanRole& humanRoleOf(const Routine& routine) {
  return (routine.controller == core::Controller::side1 ? human_roles::side1 : human_roles::side2)[routine.move];
}

/// A human's melee move: the fighter hangs where it is, edges toward the opponent, makes one box and takes an attack
/// press as the request for the next hit. It runs the same in every camera mode.
struct HumanMeleeRow {
  Routine routine;
  Strike box;
  int endPicture;
  core::Pose pose = usualPose(routine.move);
  int window = humanRoleOf(routine).window;
  Lunge lunge{};
  Pin pin{};
  AttackFlag queues = humanRoleOf(routine).queues;
  DownSwitch downSwitch = humanRoleOf(routine).downSwitch;
  EndsIn endsIn = humanRoleOf(routine).endsIn;

  // Finishers only.
  Snap snap{};
  int followsByMirror = 0;  ///< After the snap it keeps to the opponent's height, plus this times the mirror.
  ComboReset comboReset = ComboReset::never;
};

std::span<const HumanMeleeRow> side1GroundHits();
std::span<const HumanMeleeRow> side1Finishers();
std::span<const HumanMeleeRow> side1DownAttacks();
std::span<const HumanMeleeRow> side1AirHits();
std::span<const HumanMeleeRow> side1FlyingHits();

std::span<const HumanMeleeRow> side2GroundHits();
std::span<const HumanMeleeRow> side2Finishers();
std::span<const HumanMeleeRow> side2DownAttacks();
std::span<const HumanMeleeRow> side2AirHits();
std::span<const HumanMeleeRow> side2FlyingHits();

void bindHumanMelee(std::vector<MoveState>& states);

}  // namespace moves
