#pragma once

#include <array>
#include <stdexcept>
#include <string_view>

#include "core/roster.h"
#include "core/states.h"
#include "engine/keyed.h"

namespace moves {

// clang-format off
/// A move's role in its fighter's move table.
enum class Move {
  attack, attack2, attack3, attack4, attack5, attackdown,
  airattack, airattack2, airattack3, flyattack, flyattack2, flyattack3,
  charge, aircharge, transform,
  special1, special2, special3, special4,
  special1hold, special2hold, special3hold, special4hold,
  last = special4hold,
};
// clang-format on

/// How a move is named in its routine's name, and where the move table keeps it.
struct MoveWord {
  std::string_view word;  ///< `Attack3` in `PlayerState_TavloAttack3`.
  /// Null for the specials and their holds, which the table keeps by form and number.
  core::StateIndex core::MoveTable::*field = nullptr;
};

// clang-format off
inline constexpr engine::ByKey<Move, MoveWord> moveWords{{
    {Move::attack,       {"Attack",       &core::MoveTable::attack}},
    {Move::attack2,      {"Attack2",      &core::MoveTable::attack2}},
    {Move::attack3,      {"Attack3",      &core::MoveTable::attack3}},
    {Move::attack4,      {"Attack4",      &core::MoveTable::attack4}},
    {Move::attack5,      {"Attack5",      &core::MoveTable::attack5}},
    {Move::attackdown,   {"AttackDown",   &core::MoveTable::attackdown}},
    {Move::airattack,    {"AirAttack",    &core::MoveTable::airattack}},
    {Move::airattack2,   {"AirAttack2",   &core::MoveTable::airattack2}},
    {Move::airattack3,   {"AirAttack3",   &core::MoveTable::airattack3}},
    {Move::flyattack,    {"FlyAttack",    &core::MoveTable::flyattack}},
    {Move::flyattack2,   {"FlyAttack2",   &core::MoveTable::flyattack2}},
    {Move::flyattack3,   {"FlyAttack3",   &core::MoveTable::flyattack3}},
    {Move::charge,       {"Charge",       &core::MoveTable::charge}},
    {Move::aircharge,    {"AirCharge",    &core::MoveTable::aircharge}},
    {Move::transform,    {"Transform",    &core::MoveTable::transform}},
    {Move::special1,     {"Special1"}},
    {Move::special2,     {"Special2"}},
    {Move::special3,     {"Special3"}},
    {Move::special4,     {"Special4"}},
    {Move::special1hold, {"Special1Hold"}},
    {Move::special2hold, {"Special2Hold"}},
    {Move::special3hold, {"Special3Hold"}},
    {Move::special4hold, {"Special4Hold"}},
}};
// clang-format on

/// Marks a row that no move table names. It runs only when a script stores its index.
struct Unlisted {};
inline constexpr Unlisted unlisted;

/// The head of every move row: `{23, "PlayerState_TavloAttack3"}`. The name says whose move it is and which, so the
/// move tables are derived from the rows; a misspelt name or an index outside its block does not compile.
struct Routine {
  core::StateIndex index;
  std::string_view name;
  core::Controller controller{};
  core::Character character{};
  int form = 0;
  Move move{};
  bool listed = true;

  consteval Routine(core::StateIndex stateIndex, std::string_view routineName, Unlisted)
      : Routine(stateIndex, routineName) {
    listed = false;
  }

  consteval Routine(core::StateIndex stateIndex, std::string_view routineName) : index(stateIndex), name(routineName) {
    const std::string_view rest = readController();
    for (const core::LookInfo& look : core::looks) {
      if (!rest.starts_with(look.routinePrefix)) continue;
      for (std::size_t word = 0; word < moveWords.size(); ++word) {
        if (rest.substr(look.routinePrefix.size()) != moveWords[static_cast<Move>(word)].word) continue;
        character = look.character;
        form = look.form;
        move = static_cast<Move>(word);
        return;
      }
    }
    throw std::invalid_argument("no such fighter or move");
  }

  /// 1 to 4 for a special or an own hold, else 0.
  constexpr int special() const {
    return move < Move::special1 ? 0 : (static_cast<int>(move) - static_cast<int>(Move::special1)) % 4 + 1;
  }

 private:
  consteval std::string_view readController() {
    for (const core::StateBlock& block : core::stateBlocks) {
      if (!name.starts_with(block.prefix) || !block.holdsMove(index)) continue;
      controller = block.controller;
      return name.substr(block.prefix.size());
    }
    throw std::invalid_argument("the index lies outside its controller's block");
  }
};

/// Rejects, at compile time, a table in which two rows have one state index. The move registry checks the rows of
/// different tables against each other when it is built.
template <class Row, std::size_t Count>
consteval void requireOneRowAnIndex(const Row (&rows)[Count]) {
  for (std::size_t first = 0; first < Count; ++first) {
    for (std::size_t second = first + 1; second < Count; ++second) {
      if (rows[first].routine.index == rows[second].routine.index) {
        throw std::invalid_argument("two rows with one state index");
      }
    }
  }
}

}  // namespace moves
