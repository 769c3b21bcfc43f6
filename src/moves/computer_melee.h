#pragma once

#include "moves/computer/exits.h"
#include "moves/melee_table.h"

namespace moves {

/// How much of a move goes on while a cinematic or the round intro holds the camera. Its pin and its animation
/// always do.
enum class InCinematic {
  waits,      ///< Does not even begin, and keeps its speeds.
  coasts,     ///< Begins, and keeps its speeds.
  halts,      ///< Begins, and hangs still.
  lunges,     ///< Begins and lunges.
  carriesOn,  ///< As in the fight, box and exit included.
};

/// What a move turns toward the opponent as it begins.
enum class Turns { mirrorAndFacing, mirror, facing };

/// What all computer fighters have in common in one move, unless their rows say otherwise.
struct ComputerRole {
  int window;  ///< The frames of `comboTimer`.
  InCinematic inCinematic;
  Turns turns;
  Exit exit;
  Snap snap{};
};

constexpr ComputerRole computerRoleOf(const Routine& routine) {
  using enum InCinematic;
  using enum Turns;
  // clang-format off
  constexpr ByMeleeMove<ComputerRole> roles{{
      {Move::attack,     {10, halts,  mirrorAndFacing, Exit::groundHit1}},
      {Move::attack2,    {10, halts,  mirrorAndFacing, Exit::groundHit2}},
      {Move::attack3,    {10, coasts, mirrorAndFacing, Exit::groundHit3}},
      {Move::attack4,    {20, waits,  facing,          Exit::finisher1}},
      {Move::attack5,    {20, waits,  facing,          Exit::finisher2, {.distance = 80, .downByMirror = 15}}},
      {Move::attackdown, {10, halts,  facing,          Exit::downStrike}},
      {Move::airattack,  {20, halts,  mirrorAndFacing, Exit::airHit1}},
      {Move::airattack2, {20, halts,  mirrorAndFacing, Exit::airHit2}},
      {Move::airattack3, {20, halts,  mirrorAndFacing, Exit::airHit3}},
      {Move::flyattack,  {10, halts,  mirrorAndFacing, Exit::flyingHit1}},
      {Move::flyattack2, {20, halts,  mirrorAndFacing, Exit::flyingHit2}},
      {Move::flyattack3, {20, halts,  mirrorAndFacing, Exit::flyingHit3}},
  }};
  // clang-format on
  return roles[routine.move];
}

/// A melee move of the computer: it turns to the opponent, hangs where it is, edges forward, makes one box and then
/// chooses what to do next.
struct ComputerMeleeRow {
  Routine routine;
  Strike box;
  int endPicture;
  core::Pose pose = usualPose(routine.move);
  Lunge lunge{};
  /// Neither halts nor renews `comboTimer`: the lunge builds up from frame to frame.
  bool gathersSpeed = false;
  Pin pin{};
  Turns turns = computerRoleOf(routine).turns;
  InCinematic inCinematic = computerRoleOf(routine).inCinematic;
  Exit exit = computerRoleOf(routine).exit;

  // Finishers only.
  Snap snap = computerRoleOf(routine).snap;
  bool resetsCombo = false;
};

std::span<const ComputerMeleeRow> computerGroundHits();
std::span<const ComputerMeleeRow> computerFinishers();
std::span<const ComputerMeleeRow> computerDownAttacks();
std::span<const ComputerMeleeRow> computerAirHits();
std::span<const ComputerMeleeRow> computerFlyingHits();

void bindComputerMelee(std::vector<MoveState>& states);

}  // namespace moves
