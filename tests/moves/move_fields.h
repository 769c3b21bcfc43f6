#pragma once

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>
#include <string_view>

#include "moves/routine.h"

namespace support {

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

inline MoveField moveField(std::string_view name) {
  const MoveField field = findMoveField(name);
  if (!field) throw std::out_of_range("no move-table field " + std::string(name));
  return field;
}

/// The field's name as the written tables give it, which is its move's word in small letters.
inline std::string moveFieldName(moves::Move move) {
  std::string name(moves::moveWords[move].word);
  std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name;
}

}  // namespace support
