#pragma once

#include <array>
#include <initializer_list>
#include <stdexcept>
#include <string_view>

#include "core/roster.h"
#include "engine/keyed.h"

namespace core {

/// A routine's place in the game's single list of state routines. Each controller's states fill one block of the list
/// (`stateBlocks`), its shared states first and its moves after them.
using StateIndex = int;

inline constexpr StateIndex noState = -4;

/// The states that all fighters of a controller share, each at the head of its controller's block.
enum : StateIndex {
  PlayerState_Entrance = 1,
  PlayerState_Normal,
  PlayerState_Block,
  PlayerState_AirBlock,
  PlayerState_Fly,
  PlayerState_Ki,
  PlayerState_Hurt = 8,
  PlayerState_Hurt2,
  PlayerState_Hurt3,
  PlayerState_Hurt4,
  PlayerState_Dead,
  PlayerState_BlockDamage,
  PlayerState_AirBlockDamage,
  PlayerState_Teleport,
  PlayerState_Special1Hold,
  PlayerState_Special2Hold,
  PlayerState_Special3Hold,
  PlayerState_Special4Hold,
  PlayerState_Win,

  EnemyState_Entrance = 383,
  EnemyState_Normal,
  EnemyState_Damage,
  EnemyState_Damage1,
  EnemyState_Damage2,
  EnemyState_Damage3,
  EnemyState_Block,
  EnemyState_AirBlock,
  EnemyState_BlockDamage,
  EnemyState_AirBlockDamage,
  EnemyState_Fly,
  EnemyState_Ki,
  EnemyState_Dead,
  EnemyState_Teleport,
  EnemyState_Special1Hold,
  EnemyState_Special2Hold,
  EnemyState_Special3Hold,
  EnemyState_Special4Hold,
  EnemyState_Win,

  IA_Normal = 779,
  IA_MoveToPlayer,
  IA_Ki,
  IA_Teleport,
  IA_Special1Hold,
  IA_Special2Hold,
  IA_Special3Hold,
  IA_Special4Hold,
  IA_Block,
  IA_BlockDamage,
  IA_AirBlock,
  IA_AirBlockDamage,
  IA_Hurt,
  IA_Hurt2,
  IA_Hurt3,
  IA_Hurt4,
  IA_Dead,
  IA_Win = 797,
  IA_Fly,
  IA_FlyToPlayer,
};

/// Where a controller's states lie in the list, and the prefix of their routines' names. An index that no row or shared
/// state takes has no routine: the scenario driver refuses it, and a fighter found in one stops the game with an error.
struct StateBlock {
  Controller controller;
  std::string_view prefix;  ///< `PlayerState_` in `PlayerState_Normal`.
  StateIndex first;         ///< Its first shared state.
  StateIndex firstMove;     ///< Where its shared states end and its moves begin.
  StateIndex last;          ///< Its last move.

  constexpr bool holdsShared(StateIndex state) const { return state >= first && state < firstMove; }
  constexpr bool holdsMove(StateIndex state) const { return state >= firstMove && state <= last; }
};

// clang-format off
inline constexpr engine::ByKey<Controller, StateBlock, Controller::last, &StateBlock::controller> stateBlocks{{
    {Controller::side1,    "PlayerState_", PlayerState_Entrance, 21,  382},
    {Controller::side2,    "EnemyState_",  EnemyState_Entrance,  402, 763},
    {Controller::computer, "IA_",          IA_Normal,            800, 1139},
}};
// clang-format on

/// Rejects, at compile time, a block without shared states or moves, or one that begins before the one before ends.
template <class Blocks>
consteval bool blocksFollowOneAnother(const Blocks& blocks) {
  StateIndex end = 0;
  for (const StateBlock& block : blocks) {
    if (block.first <= end || block.firstMove <= block.first || block.last < block.firstMove) {
      throw std::invalid_argument(
          "a state block without shared states or moves, or one that begins before the one before ends");
    }
    end = block.last;
  }
  return true;
}
static_assert(blocksFollowOneAnother(stateBlocks));

/// One past the end of the last block: every state's index is below it.
inline constexpr int stateCount = stateBlocks[Controller::last].last + 1;

/// What a blow does to the fighter it lands on. Each has its kind of melee box.
enum class Reaction { flinch, knockback, launch, spike, last = spike };

/// One controller's shared states by role.
struct SharedStates {
  StateIndex normal, fly, ki, teleport;
  StateIndex block, airBlock, blockDamage, airBlockDamage;
  StateIndex dead, win;
  engine::ByKey<Reaction, StateIndex> reactions;
  StateIndex firstHold;

  constexpr StateIndex reaction(Reaction which) const { return reactions[which]; }
  constexpr StateIndex hold(int special) const { return firstHold + special - 1; }
  constexpr bool isHold(StateIndex state) const { return state >= hold(1) && state <= hold(4); }
};

// clang-format off
inline constexpr engine::ByKey<Controller, SharedStates> sharedStates{{
    {Controller::side1, {
        PlayerState_Normal, PlayerState_Fly, PlayerState_Ki, PlayerState_Teleport,
        PlayerState_Block, PlayerState_AirBlock, PlayerState_BlockDamage, PlayerState_AirBlockDamage,
        PlayerState_Dead, PlayerState_Win,
        {{{Reaction::flinch, PlayerState_Hurt}, {Reaction::knockback, PlayerState_Hurt2},
          {Reaction::launch, PlayerState_Hurt3}, {Reaction::spike, PlayerState_Hurt4}}},
        PlayerState_Special1Hold}},
    {Controller::side2, {
        EnemyState_Normal, EnemyState_Fly, EnemyState_Ki, EnemyState_Teleport,
        EnemyState_Block, EnemyState_AirBlock, EnemyState_BlockDamage, EnemyState_AirBlockDamage,
        EnemyState_Dead, EnemyState_Win,
        {{{Reaction::flinch, EnemyState_Damage}, {Reaction::knockback, EnemyState_Damage2},
          {Reaction::launch, EnemyState_Damage3}, {Reaction::spike, EnemyState_Damage1}}},
        EnemyState_Special1Hold}},
    {Controller::computer, {
        IA_Normal, IA_Fly, IA_Ki, IA_Teleport,
        IA_Block, IA_AirBlock, IA_BlockDamage, IA_AirBlockDamage,
        IA_Dead, IA_Win,
        {{{Reaction::flinch, IA_Hurt}, {Reaction::knockback, IA_Hurt3},
          {Reaction::launch, IA_Hurt4}, {Reaction::spike, IA_Hurt2}}},
        IA_Special1Hold}},
}};
// clang-format on

/// Rejects, at compile time, a controller's shared state by role that lies outside the head of its block.
template <class Blocks, class Roles>
consteval bool rolesLieInTheirBlocks(const Blocks& blocks, const Roles& roles) {
  for (const StateBlock& block : blocks) {
    const SharedStates& states = roles[block.controller];
    bool inside = true;
    for (const StateIndex state :
         {states.normal, states.fly, states.ki, states.teleport, states.block, states.airBlock, states.blockDamage,
          states.airBlockDamage, states.dead, states.win, states.hold(1), states.hold(4)}) {
      inside = inside && block.holdsShared(state);
    }
    for (const StateIndex state : states.reactions) inside = inside && block.holdsShared(state);
    if (!inside) {
      throw std::invalid_argument("a controller's shared state by role that lies outside the head of its block");
    }
  }
  return true;
}
static_assert(rolesLieInTheirBlocks(stateBlocks, sharedStates));

/// One fighter kind's own states by role.
struct MoveTable {
  StateIndex attack = noState, attack2 = noState, attack3 = noState, attack4 = noState, attack5 = noState;
  StateIndex attackdown = noState;
  StateIndex airattack = noState, airattack2 = noState, airattack3 = noState;
  StateIndex flyattack = noState, flyattack2 = noState, flyattack3 = noState;
  StateIndex charge = noState;  ///< The computer's one `Charge` serves in the air too.
  StateIndex aircharge = noState;
  StateIndex transform = noState;
  /// `form0special1` to `form2special4`.
  std::array<std::array<StateIndex, 4>, formCount> specials{{{noState, noState, noState, noState},
                                                             {noState, noState, noState, noState},
                                                             {noState, noState, noState, noState}}};
  /// `special1hold` to `special4hold`, where the fighter has a hold of its own.
  std::array<StateIndex, 4> ownHolds{noState, noState, noState, noState};

  constexpr StateIndex special(int form, int number) const { return specials[form][number - 1]; }
  constexpr StateIndex ownHold(int special) const { return ownHolds[special - 1]; }
};

}  // namespace core
