#pragma once

#include <array>
#include <span>
#include <stdexcept>

#include "engine/audio.h"
#include "moves/aura.h"
#include "moves/move_states.h"

namespace moves {

/// The high point of a transformation: the screen shakes and flashes, and the new form's aura may come up.
struct TransformationFlash {
  int picture = 0;
  const engine::Sprite* aura = nullptr;
  const engine::Sound* sound = nullptr;
  int depth = auraKindDepth;
};

/// A cinematic at whose end the fighter is one form higher.
struct TransformationRow {
  enum class Payment { atFlash, atEnd, never };

  Routine routine;
  int end;
  Payment pays = Payment::atFlash;
  std::array<TransformationFlash, core::formCount - 1> flashes;  ///< By the form that is left.

  const engine::Sprite* openingAura = nullptr;  ///< Made on entry.
  bool openingAuraStacks = false;               ///< It is made even if there is an aura already.
  bool cinematicWaitsForFlash = false;
  bool flashClearsAuras = false;
  /// After the flash, an aura that has gone is made again, with this sound.
  const engine::Sound* rekindleSound = nullptr;
  bool endStopsFlashSound = false;
  /// Started even with sound switched off. The next state cuts them short.
  std::array<const engine::Sound*, 2> closingSounds{};
};

/// Rejects a bad row at compile time.
template <std::size_t Count>
consteval std::array<TransformationRow, Count> transformationTable(const TransformationRow (&rows)[Count]) {
  requireOneRowAnIndex(rows);
  for (const TransformationRow& row : rows) {
    const int formMax = core::formMaxOf(row.routine.character);
    if (row.routine.move != Move::transform || formMax == 0) throw std::invalid_argument("not a transformation");
    for (int form = 0; form < formMax; ++form) {
      const TransformationFlash& flash = row.flashes[form];
      if (flash.picture <= 0 || flash.picture >= row.end) throw std::invalid_argument("no flash before the end");
      if (row.rekindleSound && !flash.aura) throw std::invalid_argument("no aura to rekindle");
      if (row.endStopsFlashSound && !flash.sound) throw std::invalid_argument("no sound to stop");
    }
  }
  return std::to_array(rows);
}

std::span<const TransformationRow> side1Transformations();
std::span<const TransformationRow> side2Transformations();
std::span<const TransformationRow> computerTransformations();

void bindTransformations(std::vector<MoveState>& states);

}  // namespace moves
