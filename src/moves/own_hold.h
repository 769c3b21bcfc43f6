#pragma once

#include <array>
#include <span>
#include <stdexcept>

#include "moves/move_states.h"

namespace moves {

/// What follows a rush or a slash. Where a shared hold waits for the projectile, this runs for a fixed time and then
/// removes it.
struct OwnHoldRow {
  Routine routine;
  int end;
  double push = 0;  ///< Speed gained every frame, toward the side on which the opponent stood at the start.
  double lift = 0;  ///< The same, upward.
  bool stopsAcross = false;
  bool carriesSlash = false;  ///< Keeps the projectile on the fighter. Those of special 4 ride by themselves.
  bool setsFacing = true;
};

/// Rejects a bad row at compile time.
template <std::size_t Count>
consteval std::array<OwnHoldRow, Count> ownHoldTable(const OwnHoldRow (&rows)[Count]) {
  requireOneRowAnIndex(rows);
  for (const OwnHoldRow& row : rows) {
    if (row.routine.move < Move::special1hold || row.end <= 0) throw std::invalid_argument("not a hold");
    if (row.push != 0 && !row.setsFacing) throw std::invalid_argument("a push needs a direction");
  }
  return std::to_array(rows);
}

std::span<const OwnHoldRow> side1OwnHolds();
std::span<const OwnHoldRow> side2OwnHolds();
std::span<const OwnHoldRow> computerOwnHolds();

void bindOwnHolds(std::vector<MoveState>& states);

}  // namespace moves
