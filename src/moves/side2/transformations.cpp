/*
 * Describes the side2 transformations as data: where each routine ends, at which pictures it
 * flashes, and which auras and sounds go with it. The rows are built at compile time and read
 * through a span.
 */
#include "core/sounds.h"
#include "moves/sprites.h"
#include "moves/transformation.h"

namespace moves {
namespace {

using namespace core;

// clang-format off
constexpr auto rows = transformationTable({
    {.routine = {416, "EnemyState_DravikTKVTransform"}, .end = 52,
     .flashes = {{{.picture = 18, .sound = &Player2soundChargeBlue}}},
     .openingAura = &sChargeBlue, .openingAuraStacks = true, .cinematicWaitsForFlash = true, .flashClearsAuras = true,
     .endStopsFlashSound = true},
    {.routine = {439, "EnemyState_TavloTransform"}, .end = 48,
     .flashes = {{{.picture = 18, .aura = &sTKRCharge, .sound = &Player2soundChargeTKR},
                  {.picture = 10, .sound = &Player2soundChargeGod}}},
     .closingSounds = {&Player2soundChargeTKR, &Player2soundChargeGod}},
    {.routine = {667, "EnemyState_DravikTransform"}, .end = 27,
     .flashes = {{{.picture = 12, .aura = &sTKRCharge, .sound = &Player2soundChargeTKR}}},
     .flashClearsAuras = true, .closingSounds = {&Player2soundChargeTKR}},
    {.routine = {709, "EnemyState_PemricTeenTransform"}, .end = 29,
     .flashes = {{{.picture = 17, .aura = &sTKRCharge, .sound = &Player2soundChargeTKR2, .depth = inFront}}},
     .flashClearsAuras = true, .closingSounds = {&Player2soundChargeTKR2}},
    {.routine = {733, "EnemyState_TavloTKVTransform"}, .end = 33,
     .flashes = {{{.picture = 22, .aura = &ChargeBlueOrun}}},
     .rekindleSound = &Player2soundChargeBlueOrun, .closingSounds = {&Player2soundChargeBlueOrun}},
});
// clang-format on

}  // namespace

// Flash pictures lie below the row's .end, and a row may have two, as Tavlo does at 18 and 10;
// they aren't in rising order.
std::span<const TransformationRow> side2Transformations() {
  // Sounds and auras are stored as addresses, so the objects they name must have static storage
  // for this constexpr table to compile.
  return rows;
}

}  // namespace moves
