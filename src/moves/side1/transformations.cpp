/*
 * Describes side1's transformations as constant rows that set the pictures at which flashes come,
 * the auras and sounds they use and the sounds that close the move, and returns them as a span.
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
    {.routine = {35, "PlayerState_TavloTransform"}, .end = 48,
     .flashes = {{{.picture = 18, .aura = &sTKRCharge, .sound = &soundChargeTKR, .depth = inFront},
                  {.picture = 10, .sound = &soundChargeGod}}},
     .closingSounds = {&soundChargeTKR, &soundChargeGod}},
    {.routine = {63, "PlayerState_DravikTKVTransform"}, .end = 52,
     .flashes = {{{.picture = 18, .sound = &soundChargeBlue}}},
     .openingAura = &sChargeBlue, .flashClearsAuras = true, .endStopsFlashSound = true},
    {.routine = {286, "PlayerState_DravikTransform"}, .end = 27,
     .flashes = {{{.picture = 12, .aura = &sTKRCharge, .sound = &soundChargeTKR, .depth = inFront}}},
     .flashClearsAuras = true, .closingSounds = {&soundChargeTKR}},
    {.routine = {328, "PlayerState_PemricTeenTransform"}, .end = 29,
     .flashes = {{{.picture = 17, .aura = &sTKRCharge, .sound = &soundChargeTKR2, .depth = inFront}}},
     .flashClearsAuras = true, .closingSounds = {&soundChargeTKR2}},
    {.routine = {352, "PlayerState_TavloTKVTransform"}, .end = 33, .pays = atEnd,
     .flashes = {{{.picture = 22, .aura = &ChargeBlueOrun}}},
     .closingSounds = {&soundChargeBlueOrun}},
});
// clang-format on

}  // namespace

// Rows hold addresses of sounds and sprites, not copies, so those objects need static storage for
// the table to be a constant. Tavlo's two flashes and two closingSounds are listed in the same
// order, so change them together. Only TavloTKV's row sets pays, to atEnd.
std::span<const TransformationRow> side1Transformations() {
  return rows;
}

}  // namespace moves
