/*
 * Defines how side2's fighters charge, as a compile-time table of rows returned through a span.
 * Rows come in pairs, a charge and an air charge with the next routine number, and each row gives
 * the auraPicture, the playback and a list of forms. A form joins an aura sprite to a sound and
 * may set a depth and sparks. Sprites and sounds are stored by address, so the table refers to the
 * shared objects from the included headers and holds no copies. Reading it changes nothing and
 * needs no earlier call.
 */
#include "core/sounds.h"
#include "moves/charge.h"
#include "moves/sprites.h"

namespace moves {
namespace {

using namespace core;
using enum engine::Playback;

// clang-format off
constexpr auto rows = chargeTable({
    {.routine = {414, "EnemyState_DravikTKVCharge"}, .auraPicture = 4, .playback = looped,
     .forms = {{{.aura = &sChargeBlue, .sound = &Player2soundChargeBlue},
                {.aura = &sChargeBlue2, .sound = &Player2soundChargeBlue}}}},
    {.routine = {415, "EnemyState_DravikTKVAirCharge"}, .auraPicture = 4, .playback = looped,
     .forms = {{{.aura = &sChargeBlue, .sound = &Player2soundChargeBlue},
                {.aura = &sChargeBlue2, .sound = &Player2soundChargeBlue}}}},
    {.routine = {437, "EnemyState_TavloCharge"}, .auraPicture = 5,
     .forms = {{{.aura = &sChargeNormal, .sound = &Player2soundChargeTKR, .depth = inFront},
                {.aura = &sTKRCharge, .sound = &Player2soundChargeTKR, .depth = inFront},
                {.aura = &sChargeGod, .sound = &Player2soundChargeGod}}}},
    {.routine = {438, "EnemyState_TavloAirCharge"}, .auraPicture = 5, .playback = looped, .priority = 1,
     .forms = {{{.aura = &sChargeNormal, .sound = &Player2soundChargeTKR, .depth = inFront},
                {.aura = &sTKRCharge, .sound = &Player2soundChargeTKR, .depth = inFront},
                {.aura = &sChargeGod, .sound = &Player2soundChargeGod}}}},
    {.routine = {465, "EnemyState_PemricCharge"}, .auraPicture = 4, .playback = looped,
     .forms = {{{.aura = &sChargeNormal, .sound = &Player2soundChargeTKR, .depth = inFront}}}},
    {.routine = {466, "EnemyState_PemricAirCharge"}, .auraPicture = 4, .playback = looped,
     .forms = {{{.aura = &sChargeNormal, .sound = &Player2soundChargeTKR, .depth = inFront}}}},
    {.routine = {484, "EnemyState_SelmicCharge"}, .auraPicture = 5, .playback = looped,
     .forms = {{{.aura = &sChargeNormal, .sound = &Player2soundChargeTKR, .depth = inFront}}}},
    {.routine = {485, "EnemyState_SelmicAirCharge"}, .auraPicture = 5, .playback = looped,
     .forms = {{{.aura = &sChargeNormal, .sound = &Player2soundChargeTKR, .depth = inFront}}}},
    {.routine = {502, "EnemyState_GorvathCharge"}, .auraPicture = 7, .playback = looped, .shakesScreen = true,
     .forms = {{{.aura = &sTKRLCharge, .sound = &Player2soundChargeTKR, .depth = 0}}}},
    {.routine = {503, "EnemyState_GorvathAirCharge"}, .auraPicture = 7, .playback = looped, .shakesScreen = true,
     .forms = {{{.aura = &sTKRLCharge, .sound = &Player2soundChargeTKR, .depth = 0}}}},
    {.routine = {520, "EnemyState_IthranCharge"}, .auraPicture = 5, .playback = looped,
     .forms = {{{.aura = &sTKRPCharge, .sound = &Player2soundChargeTKR, .depth = inFront}}}},
    {.routine = {521, "EnemyState_IthranAirCharge"}, .auraPicture = 5, .playback = looped,
     .forms = {{{.aura = &sTKRPCharge, .sound = &Player2soundChargeTKR, .depth = inFront}}}},
    {.routine = {538, "EnemyState_VexaCharge"}, .auraPicture = 5, .playback = looped,
     .forms = {{{.aura = &sTKRCharge, .sound = &Player2soundChargeTKR2, .depth = inFront, .sparks = true}}}},
    {.routine = {539, "EnemyState_VexaAirCharge"}, .auraPicture = 5, .playback = looped,
     .forms = {{{.aura = &sTKRCharge, .sound = &Player2soundChargeTKR2, .depth = inFront, .sparks = true}}}},
    {.routine = {556, "EnemyState_FaldorCharge"}, .auraPicture = 5, .playback = looped,
     .forms = {{{.aura = &sTKRCharge, .sound = &Player2soundChargeTKR, .depth = inFront}}}},
    {.routine = {557, "EnemyState_FaldorAirCharge"}, .auraPicture = 5, .playback = looped,
     .forms = {{{.aura = &sTKRCharge, .sound = &Player2soundChargeTKR, .depth = inFront}}}},
    {.routine = {574, "EnemyState_HestrelCharge"}, .auraPicture = 4, .playback = looped,
     .forms = {{{.aura = &sTKRPCharge, .sound = &Player2soundChargeTKR, .depth = inFront}}}},
    {.routine = {575, "EnemyState_HestrelAirCharge"}, .auraPicture = 4, .playback = looped,
     .forms = {{{.aura = &sTKRPCharge, .sound = &Player2soundChargeTKR, .depth = inFront}}}},
    {.routine = {593, "EnemyState_ArkelCharge"}, .auraPicture = 5, .playback = looped,
     .forms = {{{.aura = &sTKRPCharge, .sound = &Player2soundChargeGod, .depth = inFront}}}},
    {.routine = {594, "EnemyState_ArkelAirCharge"}, .auraPicture = 5, .playback = looped,
     .forms = {{{.aura = &sTKRPCharge, .sound = &Player2soundChargeGod, .depth = inFront}}}},
    {.routine = {611, "EnemyState_UlremCharge"}, .auraPicture = 4, .playback = looped,
     .forms = {{{.aura = &sChargeNormal, .sound = &Player2soundChargeTKR, .depth = inFront}}}},
    {.routine = {612, "EnemyState_UlremAirCharge"}, .auraPicture = 4, .playback = looped,
     .forms = {{{.aura = &sChargeNormal, .sound = &Player2soundChargeTKR, .depth = inFront}}}},
    {.routine = {629, "EnemyState_OlvaneCharge"}, .auraPicture = 4, .playback = looped,
     .forms = {{{.aura = &sChargeNormal, .sound = &Player2soundChargeTKR, .depth = inFront}}}},
    {.routine = {630, "EnemyState_OlvaneAirCharge"}, .auraPicture = 4, .playback = looped,
     .forms = {{{.aura = &sChargeNormal, .sound = &Player2soundChargeTKR, .depth = inFront}}}},
    {.routine = {647, "EnemyState_PlomCharge"}, .auraPicture = 4, .playback = looped,
     .forms = {{{.aura = &sTKRPCharge, .sound = &Player2soundChargeTKR, .depth = inFront}}}},
    {.routine = {648, "EnemyState_PlomAirCharge"}, .auraPicture = 4, .playback = looped,
     .forms = {{{.aura = &sTKRPCharge, .sound = &Player2soundChargeTKR, .depth = inFront}}}},
    {.routine = {665, "EnemyState_DravikCharge"}, .auraPicture = 4, .playback = looped,
     .forms = {{{.aura = &sChargeNormal, .sound = &Player2soundChargeTKR, .depth = inFront},
                {.aura = &sTKRCharge, .sound = &Player2soundChargeTKR, .depth = inFront}}}},
    {.routine = {666, "EnemyState_DravikAirCharge"}, .auraPicture = 4, .playback = looped,
     .forms = {{{.aura = &sChargeNormal, .sound = &Player2soundChargeTKR, .depth = inFront},
                {.aura = &sTKRCharge, .sound = &Player2soundChargeTKR, .depth = inFront}}}},
    {.routine = {688, "EnemyState_QuorinCharge"}, .auraPicture = 4, .playback = looped,
     .forms = {{{.aura = &sTKRCharge, .sound = &Player2soundChargeTKR, .depth = inFront}}}},
    {.routine = {689, "EnemyState_QuorinAirCharge"}, .auraPicture = 4, .playback = looped,
     .forms = {{{.aura = &sTKRCharge, .sound = &Player2soundChargeTKR, .depth = inFront}}}},
    {.routine = {707, "EnemyState_PemricTeenCharge"}, .auraPicture = 4, .playback = looped,
     .forms = {{{.aura = &sChargeNormal, .sound = &Player2soundChargeTKR, .depth = inFront},
                {.aura = &sTKRCharge, .sound = &Player2soundChargeTKR2, .depth = inFront, .sparks = true}}}},
    {.routine = {708, "EnemyState_PemricTeenAirCharge"}, .auraPicture = 4, .playback = looped,
     .forms = {{{.aura = &sChargeNormal, .sound = &Player2soundChargeTKR, .depth = inFront},
                {.aura = &sTKRCharge, .sound = &Player2soundChargeTKR2, .depth = inFront, .sparks = true}}}},
    {.routine = {731, "EnemyState_TavloTKVCharge"}, .auraPicture = 5, .playback = looped,
     .forms = {{{.aura = &sChargeBlue, .sound = &Player2soundChargeBlue, .depth = 0},
                {.aura = &ChargeBlueOrun, .sound = &Player2soundChargeBlueOrun, .depth = 0}}}},
    {.routine = {732, "EnemyState_TavloTKVAirCharge"}, .auraPicture = 5, .playback = looped,
     .forms = {{{.aura = &sChargeBlue, .sound = &Player2soundChargeBlue, .depth = 0},
                {.aura = &ChargeBlueOrun, .sound = &Player2soundChargeBlueOrun, .depth = 0}}}},
    {.routine = {755, "EnemyState_TescanCharge"}, .auraPicture = 5, .playback = looped,
     .forms = {{{.aura = &sChargeRose, .sound = &Player2soundChargeBlue}}}},
    {.routine = {756, "EnemyState_TescanAirCharge"}, .auraPicture = 5, .playback = looped,
     .forms = {{{.aura = &sChargeRose, .sound = &Player2soundChargeBlue}}}},
});
// clang-format on

}  // namespace

// A change to one row of a pair nearly always belongs in the other too. All pairs match apart from
// their routine except Tavlo's: 438 sets looped playback and priority 1, while 437 leaves both to
// the defaults. The order of forms carries meaning, since they have no label: Tavlo lists three,
// DravikTKV, TavloTKV, Dravik and PemricTeen two, and the rest one. In the braces after forms, the
// outer two pairs belong to the list and the innermost to a single form, so a further form goes
// beside the first, inside the second pair.
std::span<const ChargeRow> side2Charges() {
  // The caller borrows the constant rows, which outlive any use of the span; the addresses inside
  // them must likewise belong to objects with static storage, or the table could not be constexpr.
  // Depth has three cases in the rows: inFront, an explicit 0 for Gorvath and TavloTKV, and left
  // out for DravikTKV, Tescan and Tavlo's third form. Deleting an explicit 0 would hand the choice
  // to the type's default. Sparks appear only with sTKRCharge and Player2soundChargeTKR2, for Vexa
  // and PemricTeen's second form. Gorvath's pair alone shakes the screen, and it has the highest
  // auraPicture, 7.
  return rows;
}

}  // namespace moves
