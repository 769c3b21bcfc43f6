/*
 * Supplies the charging moves of side 1's fighters, as one ground row and one air row for each,
 * with consecutive indexes such as 33 and 34. A row says at which picture the aura comes and lists
 * one to three `forms` entries, each pairing an aura sprite with a sound. Both rows of a pair
 * carry the same `auraPicture` and the same forms, so a change to one usually belongs in the other
 * too. The air rows of Tavlo and TavloTKV differ by `posesOnlyInFight`, and the latter by
 * `scharge` as well. `chargeTable` builds the table at compile time and `side1Charges` exposes it.
 */
#include "core/sounds.h"
#include "moves/charge.h"
#include "moves/sprites.h"

namespace moves {
namespace {

using namespace core;

// clang-format off
constexpr auto rows = chargeTable({
    {.routine = {33, "PlayerState_TavloCharge"}, .auraPicture = 5,
     .forms = {{{.aura = &sChargeNormal, .sound = &soundChargeTKR, .depth = inFront},
                {.aura = &sTKRCharge, .sound = &soundChargeTKR, .depth = inFront},
                {.aura = &sChargeGod, .sound = &soundChargeGod}}}},
    {.routine = {34, "PlayerState_TavloAirCharge"}, .auraPicture = 5, .posesOnlyInFight = true,
     .forms = {{{.aura = &sChargeNormal, .sound = &soundChargeTKR, .depth = inFront},
                {.aura = &sTKRCharge, .sound = &soundChargeTKR, .depth = inFront},
                {.aura = &sChargeGod, .sound = &soundChargeGod}}}},
    {.routine = {61, "PlayerState_DravikTKVCharge"}, .auraPicture = 4,
     .forms = {{{.aura = &sChargeBlue, .sound = &soundChargeBlue},
                {.aura = &sChargeBlue2, .sound = &soundChargeBlue}}}},
    {.routine = {62, "PlayerState_DravikTKVAirCharge"}, .auraPicture = 4,
     .forms = {{{.aura = &sChargeBlue, .sound = &soundChargeBlue},
                {.aura = &sChargeBlue2, .sound = &soundChargeBlue}}}},
    {.routine = {84, "PlayerState_PemricCharge"}, .auraPicture = 4,
     .forms = {{{.aura = &sChargeNormal, .sound = &soundChargeTKR, .depth = inFront}}}},
    {.routine = {85, "PlayerState_PemricAirCharge"}, .auraPicture = 4,
     .forms = {{{.aura = &sChargeNormal, .sound = &soundChargeTKR, .depth = inFront}}}},
    {.routine = {103, "PlayerState_SelmicCharge"}, .auraPicture = 5,
     .forms = {{{.aura = &sChargeNormal, .sound = &soundChargeTKR, .depth = inFront}}}},
    {.routine = {104, "PlayerState_SelmicAirCharge"}, .auraPicture = 5,
     .forms = {{{.aura = &sChargeNormal, .sound = &soundChargeTKR, .depth = inFront}}}},
    {.routine = {121, "PlayerState_GorvathCharge"}, .auraPicture = 7, .shakesScreen = true,
     .forms = {{{.aura = &sTKRLCharge, .sound = &soundChargeTKR}}}},
    {.routine = {122, "PlayerState_GorvathAirCharge"}, .auraPicture = 7, .shakesScreen = true,
     .forms = {{{.aura = &sTKRLCharge, .sound = &soundChargeTKR}}}},
    {.routine = {139, "PlayerState_IthranCharge"}, .auraPicture = 5,
     .forms = {{{.aura = &sTKRPCharge, .sound = &soundChargeTKR, .depth = inFront}}}},
    {.routine = {140, "PlayerState_IthranAirCharge"}, .auraPicture = 5,
     .forms = {{{.aura = &sTKRPCharge, .sound = &soundChargeTKR, .depth = inFront}}}},
    {.routine = {157, "PlayerState_VexaCharge"}, .auraPicture = 5,
     .forms = {{{.aura = &sTKRCharge, .sound = &soundChargeTKR2, .depth = inFront}}}},
    {.routine = {158, "PlayerState_VexaAirCharge"}, .auraPicture = 5,
     .forms = {{{.aura = &sTKRCharge, .sound = &soundChargeTKR2, .depth = inFront}}}},
    {.routine = {175, "PlayerState_FaldorCharge"}, .auraPicture = 5,
     .forms = {{{.aura = &sTKRCharge, .sound = &soundChargeTKR, .depth = inFront}}}},
    {.routine = {176, "PlayerState_FaldorAirCharge"}, .auraPicture = 5,
     .forms = {{{.aura = &sTKRCharge, .sound = &soundChargeTKR, .depth = inFront}}}},
    {.routine = {193, "PlayerState_HestrelCharge"}, .auraPicture = 4,
     .forms = {{{.aura = &sTKRPCharge, .sound = &soundChargeTKR, .depth = inFront}}}},
    {.routine = {194, "PlayerState_HestrelAirCharge"}, .auraPicture = 4,
     .forms = {{{.aura = &sTKRPCharge, .sound = &soundChargeTKR, .depth = inFront}}}},
    {.routine = {212, "PlayerState_ArkelCharge"}, .auraPicture = 5,
     .forms = {{{.aura = &sTKRPCharge, .sound = &soundChargeGod, .depth = inFront}}}},
    {.routine = {213, "PlayerState_ArkelAirCharge"}, .auraPicture = 5,
     .forms = {{{.aura = &sTKRPCharge, .sound = &soundChargeGod, .depth = inFront}}}},
    {.routine = {230, "PlayerState_UlremCharge"}, .auraPicture = 4,
     .forms = {{{.aura = &sChargeNormal, .sound = &soundChargeTKR, .depth = inFront}}}},
    {.routine = {231, "PlayerState_UlremAirCharge"}, .auraPicture = 4,
     .forms = {{{.aura = &sChargeNormal, .sound = &soundChargeTKR, .depth = inFront}}}},
    {.routine = {248, "PlayerState_OlvaneCharge"}, .auraPicture = 4,
     .forms = {{{.aura = &sChargeNormal, .sound = &soundChargeTKR, .depth = inFront}}}},
    {.routine = {249, "PlayerState_OlvaneAirCharge"}, .auraPicture = 4,
     .forms = {{{.aura = &sChargeNormal, .sound = &soundChargeTKR, .depth = inFront}}}},
    {.routine = {266, "PlayerState_PlomCharge"}, .auraPicture = 4,
     .forms = {{{.aura = &sTKRPCharge, .sound = &soundChargeTKR, .depth = inFront}}}},
    {.routine = {267, "PlayerState_PlomAirCharge"}, .auraPicture = 4,
     .forms = {{{.aura = &sTKRPCharge, .sound = &soundChargeTKR, .depth = inFront}}}},
    {.routine = {284, "PlayerState_DravikCharge"}, .auraPicture = 4,
     .forms = {{{.aura = &sChargeNormal, .sound = &soundChargeTKR, .depth = inFront},
                {.aura = &sTKRCharge, .sound = &soundChargeTKR, .depth = inFront}}}},
    {.routine = {285, "PlayerState_DravikAirCharge"}, .auraPicture = 4,
     .forms = {{{.aura = &sChargeNormal, .sound = &soundChargeTKR, .depth = inFront},
                {.aura = &sTKRCharge, .sound = &soundChargeTKR, .depth = inFront}}}},
    {.routine = {307, "PlayerState_QuorinCharge"}, .auraPicture = 4,
     .forms = {{{.aura = &sTKRCharge, .sound = &soundChargeTKR, .depth = inFront}}}},
    {.routine = {308, "PlayerState_QuorinAirCharge"}, .auraPicture = 4,
     .forms = {{{.aura = &sTKRCharge, .sound = &soundChargeTKR, .depth = inFront}}}},
    {.routine = {326, "PlayerState_PemricTeenCharge"}, .auraPicture = 4,
     .forms = {{{.aura = &sChargeNormal, .sound = &soundChargeTKR, .depth = inFront},
                {.aura = &sTKRCharge, .sound = &soundChargeTKR2, .depth = inFront}}}},
    {.routine = {327, "PlayerState_PemricTeenAirCharge"}, .auraPicture = 4,
     .forms = {{{.aura = &sChargeNormal, .sound = &soundChargeTKR, .depth = inFront},
                {.aura = &sTKRCharge, .sound = &soundChargeTKR2, .depth = inFront}}}},
    {.routine = {350, "PlayerState_TavloTKVCharge"}, .auraPicture = 5,
     .forms = {{{.aura = &sChargeBlue, .sound = &soundChargeBlue, .depth = 0},
                {.aura = &ChargeBlueOrun, .sound = &soundChargeBlueOrun, .depth = 0}}}},
    {.routine = {351, "PlayerState_TavloTKVAirCharge"}, .auraPicture = 5, .scharge = &soundChargeBlue,
     .posesOnlyInFight = true,
     .forms = {{{.aura = &sChargeBlue, .sound = &soundChargeBlue, .depth = 0},
                {.aura = &ChargeBlueOrun, .sound = &soundChargeBlueOrun, .depth = 0}}}},
    {.routine = {374, "PlayerState_TescanCharge"}, .auraPicture = 5,
     .forms = {{{.aura = &sChargeRose, .sound = &soundChargeBlue}}}},
    {.routine = {375, "PlayerState_TescanAirCharge"}, .auraPicture = 5,
     .forms = {{{.aura = &sChargeRose, .sound = &soundChargeBlue}}}},
});
// clang-format on

}  // namespace

// Callers get a view of static data, not a copy, so they may keep references to single rows, as
// `bind` in own_hold.cpp does with the rows of its own tables. The rows store only the addresses
// of sprites and sounds. That is what lets the table be constexpr: an address of a static object
// is a constant even if its contents are filled in at run time. No side is passed to
// `chargeTable`, so the controller of a row comes from its name alone:
// `PlayerState_PemricAirCharge` at 85 yields Pemric's look and `Move::aircharge`. The order of the
// rows plays no part in that.
std::span<const ChargeRow> side1Charges() {
  return rows;
}

}  // namespace moves
