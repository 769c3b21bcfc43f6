#pragma once

#include <algorithm>
#include <cctype>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/fighter.h"
#include "core/sounds.h"
#include "moves/move_states.h"
#include "moves/routine.h"

// The game's things by the names that the written tables and the tests give them. A name that stands for nothing
// stops the test, naming it and, where the name comes from a fixture, its line (`where`, as `FixtureRow::where`), where
// a lookup that gave nothing back would let the test check nothing or crash.

namespace support {

[[noreturn]] inline void notFound(std::string_view what, std::string_view name, std::string_view where) {
  throw std::invalid_argument((where.empty() ? "" : std::string(where) + ": ") + "no " + std::string(what) + " \"" +
                              std::string(name) + "\"");
}

/// The value that `map` holds for `name`; `what` says what kind of name it is.
template <class Map>
const typename Map::mapped_type& lookUp(const Map& map, std::string_view name, std::string_view what,
                                        std::string_view where = {}) {
  const auto found = map.find(typename Map::key_type(name));
  if (found == map.end()) notFound(what, name, where);
  return found->second;
}

inline const engine::Sound& soundNamed(std::string_view name, std::string_view where = {}) {
  const auto found = std::ranges::find(core::allSounds, name, &engine::Sound::name);
  if (found == core::allSounds.end()) notFound("sound", name, where);
  return **found;
}

/// The character whose first form has the sprite prefix.
inline core::Character characterNamed(std::string_view prefix, std::string_view where = {}) {
  for (const core::LookInfo& look : core::looks) {
    if (look.form == 0 && look.spritePrefix == prefix) return look.character;
  }
  notFound("fighter", prefix, where);
}

inline const std::map<std::string, core::Controller, std::less<>> controllers{
    {"side1", core::Controller::side1}, {"side2", core::Controller::side2}, {"computer", core::Controller::computer}};

inline core::Controller controllerNamed(std::string_view name, std::string_view where = {}) {
  return lookUp(controllers, name, "controller", where);
}

inline const std::map<std::string, core::Reaction, std::less<>> reactions{{"flinch", core::Reaction::flinch},
                                                                          {"knockback", core::Reaction::knockback},
                                                                          {"launch", core::Reaction::launch},
                                                                          {"spike", core::Reaction::spike}};

inline core::Reaction reactionNamed(std::string_view name, std::string_view where = {}) {
  return lookUp(reactions, name, "reaction", where);
}

using MoveField = core::StateIndex core::MoveTable::*;

/// The move-table field that the written tables name after its move, in any case: `attackdown`, or the computer's
/// `Charge`. Null if there is none.
inline MoveField findMoveField(std::string_view name) {
  const auto sameLetters = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
  for (const moves::MoveWord& move : moves::moveWords) {
    if (move.field && std::ranges::equal(move.word, name, sameLetters)) return move.field;
  }
  return nullptr;
}

inline MoveField moveFieldNamed(std::string_view name, std::string_view where = {}) {
  if (const auto field = findMoveField(name)) return field;
  notFound("move-table field", name, where);
}

/// The field's name as the written tables give it, which is its move's word in small letters.
inline std::string moveFieldName(moves::Move move) {
  std::string name(moves::moveWords[move].word);
  std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name;
}

/// The move state of an index, or of a routine's name.
inline const moves::MoveState& moveState(core::StateIndex index, std::string_view where = {}) {
  const moves::MoveState* found = moves::findMoveState(index);
  if (found == nullptr) notFound("move state", std::to_string(index), where);
  return *found;
}
inline const moves::MoveState& moveStateNamed(std::string_view name, std::string_view where = {}) {
  for (const moves::MoveState& state : moves::allMoveStates()) {
    if (state.routine.name == name) return state;
  }
  notFound("move state", name, where);
}

}  // namespace support
