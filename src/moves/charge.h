#pragma once

#include <array>
#include <span>
#include <stdexcept>

#include "engine/audio.h"
#include "moves/aura.h"
#include "moves/move_states.h"

namespace moves {

/// What a charge shows and plays in one form.
struct ChargeGlow {
  const engine::Sprite* aura = nullptr;
  const engine::Sound* sound = nullptr;
  int depth = auraKindDepth;
  bool sparks = false;
};

/// The fighter stands still and, once its aura is up, gathers ki. A human's charge lasts while the button is held and
/// leads into the specials; the computer's lasts until its ki is full or a decision ends it.
struct ChargeRow {
  Routine routine;
  int auraPicture;  ///< The animation then repeats the two pictures before it.
  engine::Playback playback = engine::Playback::once;
  int priority = playback == engine::Playback::once ? 1 : 0;
  /// Plays in place of the form's sound, even with sound switched off.
  const engine::Sound* scharge = nullptr;
  const engine::Sound* addedLoop = nullptr;
  bool shakesScreen = false;
  bool posesOnlyInFight = false;  ///< Does not take its pose during a cinematic.
  bool removesAuraWhenFull = false;
  std::array<ChargeGlow, core::formCount> forms;
};

/// Rejects a bad row at compile time.
template <std::size_t Count>
consteval std::array<ChargeRow, Count> chargeTable(const ChargeRow (&rows)[Count]) {
  requireOneRowAnIndex(rows);
  for (const ChargeRow& row : rows) {
    if (row.routine.move != Move::charge && row.routine.move != Move::aircharge) {
      throw std::invalid_argument("not a charge");
    }
    if (row.auraPicture < 2) throw std::invalid_argument("no pictures to repeat");
    for (int form = 0; form <= core::formMaxOf(row.routine.character); ++form) {
      if (!row.forms[form].aura) throw std::invalid_argument("a form has no aura");
    }
  }
  return std::to_array(rows);
}

std::span<const ChargeRow> side1Charges();
std::span<const ChargeRow> side2Charges();
std::span<const ChargeRow> computerCharges();

void bindCharges(std::vector<MoveState>& states);

}  // namespace moves
