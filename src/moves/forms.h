#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "moves/routine.h"

namespace moves {

/// The forms in which a special or an own hold runs: its own, and for one of the first form also every later form
/// that has no such row in the table.
template <class Row>
std::vector<int> formsServedBy(const Routine& routine, std::span<const Row> table) {
  std::vector<int> forms{routine.form};
  if (routine.form != 0) return forms;
  for (int form = 1; form <= core::formMaxOf(routine.character); ++form) {
    const auto takesOver = [&](const Row& row) {
      return row.routine.listed && row.routine.character == routine.character && row.routine.move == routine.move &&
             row.routine.form == form;
    };
    if (std::ranges::none_of(table, takesOver)) forms.push_back(form);
  }
  return forms;
}

}  // namespace moves
