/*
 * Keeps the computer's charging moves as constant data and hands them out as a read-only view; no
 * charging happens here. A row ties a numbered routine to an aura picture, a few switches and one
 * to three forms, and a form names its aura sprite and, as a rule, a sound and a depth.
 * chargeTable turns the list into the table at compile time. The rows hold addresses of sprites
 * and sounds, not the objects themselves, so whatever is named here must have static storage.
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
    {.routine = {812, "IA_DravikTKVCharge"}, .auraPicture = 4, .playback = looped,
     .forms = {{{.aura = &sChargeBlue, .sound = &Player2soundChargeBlue},
                {.aura = &sChargeBlue2, .sound = &Player2soundChargeBlue}}}},
    {.routine = {834, "IA_TavloCharge"}, .auraPicture = 5,
     .forms = {{{.aura = &sChargeNormal, .sound = &Player2soundChargeTKR, .depth = inFront},
                {.aura = &sTKRCharge, .sound = &Player2soundChargeTKR, .depth = inFront},
                {.aura = &sChargeGod, .sound = &Player2soundChargeGod}}}},
    {.routine = {861, "IA_PemricCharge"}, .auraPicture = 4, .removesAuraWhenFull = true,
     .forms = {{{.aura = &sChargeNormal, .sound = &soundChargeTKR, .depth = inFront}}}},
    {.routine = {879, "IA_SelmicCharge"}, .auraPicture = 5, .removesAuraWhenFull = true,
     .forms = {{{.aura = &sChargeNormal, .depth = inFront}}}},
    {.routine = {896, "IA_GorvathCharge"}, .auraPicture = 7, .shakesScreen = true, .removesAuraWhenFull = true,
     .forms = {{{.aura = &sTKRLCharge, .sound = &soundChargeTKR, .depth = 0}}}},
    {.routine = {913, "IA_IthranCharge"}, .auraPicture = 5, .removesAuraWhenFull = true,
     .forms = {{{.aura = &sTKRPCharge, .sound = &soundChargeTKR, .depth = inFront}}}},
    {.routine = {930, "IA_VexaCharge"}, .auraPicture = 5, .addedLoop = &Player2soundChargeTKR2,
     .removesAuraWhenFull = true,
     .forms = {{{.aura = &sTKRCharge, .sound = &soundChargeTKR2, .depth = inFront}}}},
    {.routine = {947, "IA_FaldorCharge"}, .auraPicture = 5, .removesAuraWhenFull = true,
     .forms = {{{.aura = &sTKRCharge, .sound = &soundChargeTKR, .depth = inFront}}}},
    {.routine = {964, "IA_HestrelCharge"}, .auraPicture = 4, .removesAuraWhenFull = true,
     .forms = {{{.aura = &sTKRPCharge, .sound = &soundChargeTKR, .depth = inFront}}}},
    {.routine = {982, "IA_ArkelCharge"}, .auraPicture = 5, .removesAuraWhenFull = true,
     .forms = {{{.aura = &sTKRPCharge, .sound = &soundChargeGod, .depth = inFront}}}},
    {.routine = {999, "IA_UlremCharge"}, .auraPicture = 4, .removesAuraWhenFull = true,
     .forms = {{{.aura = &sChargeNormal, .sound = &soundChargeTKR, .depth = inFront}}}},
    {.routine = {1016, "IA_OlvaneCharge"}, .auraPicture = 4, .removesAuraWhenFull = true,
     .forms = {{{.aura = &sChargeNormal, .sound = &soundChargeTKR, .depth = inFront}}}},
    {.routine = {1033, "IA_PlomCharge"}, .auraPicture = 4, .removesAuraWhenFull = true,
     .forms = {{{.aura = &sTKRPCharge, .sound = &soundChargeTKR, .depth = inFront}}}},
    {.routine = {1050, "IA_DravikCharge"}, .auraPicture = 4,
     .forms = {{{.aura = &sChargeNormal, .sound = &soundChargeTKR, .depth = inFront},
                {.aura = &sTKRCharge, .sound = &soundChargeTKR, .depth = inFront}}}},
    {.routine = {1072, "IA_QuorinCharge"}, .auraPicture = 4, .removesAuraWhenFull = true,
     .forms = {{{.aura = &sTKRCharge, .sound = &soundChargeTKR, .depth = inFront}}}},
    {.routine = {1090, "IA_PemricTeenCharge"}, .auraPicture = 4, .playback = looped,
     .forms = {{{.aura = &sChargeNormal, .sound = &Player2soundChargeTKR, .depth = inFront},
                {.aura = &sTKRCharge, .sound = &Player2soundChargeTKR2, .depth = inFront}}}},
    {.routine = {1113, "IA_TavloTKVCharge"}, .auraPicture = 5,
     .forms = {{{.aura = &sChargeBlue, .sound = &soundChargeBlue, .depth = 0},
                {.aura = &ChargeBlueOrun, .sound = &soundChargeBlueOrun, .depth = 0}}}},
    {.routine = {1132, "IA_TescanCharge"}, .auraPicture = 5, .removesAuraWhenFull = true,
     .forms = {{{.aura = &sChargeRose, .sound = &soundChargeBlue}}}},
});
// clang-format on

}  // namespace

// The five rows with two or three forms leave removesAuraWhenFull out, and every row with a single
// form sets it, so a row that gains or loses a form needs a decision on that flag too. The form of
// IA_SelmicCharge names no sound, so code that walks the rows must expect that. Fields have to be
// written in the order in which the row type declares them, and one left out takes its default.
std::span<const ChargeRow> computerCharges() {
  // The span refers to the table and copies nothing. It stays valid for the whole run because a
  // constexpr object at namespace scope has static storage.
  return rows;
}

}  // namespace moves
