#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/keyed.h"
#include "moves/melee_steps.h"
#include "moves/move_states.h"

// What the humans' and the computer's melee tables have in common.

namespace moves {

/// The melee moves come first, up to the charge.
inline constexpr Move lastMeleeMove = static_cast<Move>(static_cast<int>(Move::charge) - 1);
inline constexpr int meleeMoveCount = static_cast<int>(lastMeleeMove) + 1;

/// One row for each melee move.
template <class Row>
using ByMeleeMove = engine::ByKey<Move, Row, lastMeleeMove>;

/// The melee poses are in the order of the moves.
constexpr core::Pose usualPose(Move move) {
  return static_cast<core::Pose>(static_cast<int>(core::Pose::groundHit1) + static_cast<int>(move));
}

constexpr bool isFinisher(Move move) {
  return move == Move::attack4 || move == Move::attack5;
}

/// Gives every form its box sprite.
consteval void fillSprites(Strike& box, core::Character character, core::Pose pose) {
  const auto named = std::ranges::count_if(box.sprites, &BoxSprite::isNamed);
  if (named > 1 && named != core::formMaxOf(character) + 1) throw std::invalid_argument("not one sprite a form");
  if (named <= 1) box.sprites.fill(named == 1 ? box.sprites[0] : BoxSprite::usual(character, pose));
}

/// The rows of one controller for some moves, exactly one for each character and move. A bad table does not compile.
template <class Row, std::size_t Count>
consteval std::array<Row, Count> meleeTable(core::Controller controller, std::initializer_list<Move> moves,
                                            const Row (&rows)[Count]) {
  if (Count != moves.size() * core::characterCount) throw std::invalid_argument("too few or too many rows");
  requireOneRowAnIndex(rows);

  std::array<std::array<bool, meleeMoveCount>, core::characterCount> seen{};
  std::array<Row, Count> table = std::to_array(rows);
  for (Row& row : table) {
    const Routine& routine = row.routine;
    if (routine.controller != controller || routine.form != 0 || std::ranges::count(moves, routine.move) == 0) {
      throw std::invalid_argument("the row belongs in another table");
    }
    bool& isTaken = seen[static_cast<int>(routine.character)][static_cast<int>(routine.move)];
    if (isTaken) throw std::invalid_argument("two rows for one move");
    isTaken = true;
    if (row.box.picture < 1 || row.box.picture >= row.endPicture) throw std::invalid_argument("box outside the move");
    fillSprites(row.box, routine.character, row.pose);
  }
  return table;
}

template <class Row>
void bindMeleeTables(std::vector<MoveState>& states, void (*run)(core::Fighter&, const Row&),
                     std::initializer_list<std::span<const Row>> tables) {
  for (const std::span<const Row> table : tables) {
    for (const Row& row : table) {
      std::vector<Cue> cues;
      for (int form = 0; form <= core::formMaxOf(row.routine.character); ++form) {
        cues.push_back({form, row.pose, row.box.picture, row.endPicture});
      }
      states.push_back({row.routine, [run, &row](core::Fighter& self) { run(self, row); }, std::move(cues)});
    }
  }
}

}  // namespace moves
