/*
 * Describes five transformations of the computer's fighters as data: when each ends, when it pays,
 * and at which pictures it flashes with which aura and sound. The table is built while compiling
 * and holds the addresses of sprites and sounds, not copies of them.
 */
#include "core/sounds.h"
#include "moves/sprites.h"
#include "moves/transformation.h"

namespace moves {
namespace {

using namespace core;
using enum TransformationRow::Payment;

// clang-format off
constexpr auto rows = transformationTable({
    {.routine = {813, "IA_DravikTKVTransform"}, .end = 52, .pays = never,
     .flashes = {{{.picture = 18}}},
     .openingAura = &sChargeBlue, .openingAuraStacks = true, .cinematicWaitsForFlash = true, .flashClearsAuras = true},
    {.routine = {835, "IA_TavloTransform"}, .end = 48,
     .flashes = {{{.picture = 18, .aura = &sTKRCharge, .sound = &soundChargeTKR},
                  {.picture = 10, .aura = &sChargeGod, .sound = &soundChargeGod}}}},
    {.routine = {1051, "IA_DravikTransform"}, .end = 27, .pays = never,
     .flashes = {{{.picture = 12, .aura = &sTKRCharge, .sound = &soundChargeTKR}}},
     .flashClearsAuras = true},
    {.routine = {1091, "IA_PemricTeenTransform"}, .end = 29, .pays = never,
     .flashes = {{{.picture = 17, .aura = &sTKRCharge, .sound = &soundChargeTKR2, .depth = inFront}}},
     .flashClearsAuras = true},
    {.routine = {1114, "IA_TavloTKVTransform"}, .end = 33, .pays = atEnd,
     .flashes = {{{.picture = 22, .aura = &ChargeBlueOrun}}},
     .rekindleSound = &soundChargeBlueOrun},
});
// clang-format on

}  // namespace

// Each flash comes before its row's end, as in IA_DravikTransform with 12 and 27.
// IA_TavloTransform lists two flashes, 18 ahead of 10, so the order in a row is not that of the
// pictures.
std::span<const TransformationRow> computerTransformations() {
  return rows;
}

}  // namespace moves
