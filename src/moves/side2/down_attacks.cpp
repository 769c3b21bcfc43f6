/*
 * Holds the table of down attacks for fighters under Controller::side2 and hands it out as a
 * read-only view. One constexpr table is built by meleeTable from a single move, Move::attackdown,
 * so there is one row per fighter routine. Each row pairs a routine with a hit box that causes
 * spike and with the picture that closes the attack. Fields a row leaves out keep the defaults of
 * HumanMeleeRow.
 */
#include "moves/human_melee.h"

namespace moves {
namespace {

using core::Controller;
using enum core::Reaction;

// clang-format off
constexpr auto rows = meleeTable<HumanMeleeRow>(
    Controller::side2, {Move::attackdown}, {
    {.routine = {430, "EnemyState_TavloAttackDown"},
     .box = {.picture = 2, .reaction = spike, .ahead = 15,
             .sprites = {"TavloHitbox8", "TavloHitbox8", "TavloTKMHitbox8"}}, .endPicture = 5,
     .endsIn = EndsIn::normal},
    {.routine = {458, "EnemyState_PemricAttackDown"}, .box = {.picture = 2, .reaction = spike}, .endPicture = 4},
    {.routine = {748, "EnemyState_TescanAttackDown"}, .box = {.picture = 2, .reaction = spike}, .endPicture = 4},
    {.routine = {477, "EnemyState_SelmicAttackDown"}, .box = {.picture = 2, .reaction = spike}, .endPicture = 4},
    {.routine = {495, "EnemyState_GorvathAttackDown"}, .box = {.picture = 3, .reaction = spike}, .endPicture = 5},
    {.routine = {513, "EnemyState_IthranAttackDown"}, .box = {.picture = 3, .reaction = spike}, .endPicture = 6},
    {.routine = {531, "EnemyState_VexaAttackDown"}, .box = {.picture = 3, .reaction = spike}, .endPicture = 5},
    {.routine = {549, "EnemyState_FaldorAttackDown"}, .box = {.picture = 1, .reaction = spike}, .endPicture = 4},
    {.routine = {586, "EnemyState_ArkelAttackDown"}, .box = {.picture = 1, .reaction = spike, .ahead = 20},
     .endPicture = 4},
    {.routine = {567, "EnemyState_HestrelAttackDown"}, .box = {.picture = 2, .reaction = spike}, .endPicture = 5},
    {.routine = {604, "EnemyState_UlremAttackDown"}, .box = {.picture = 2, .reaction = spike, .ahead = 30},
     .endPicture = 4},
    {.routine = {681, "EnemyState_QuorinAttackDown"}, .box = {.picture = 1, .reaction = spike}, .endPicture = 4},
    {.routine = {622, "EnemyState_OlvaneAttackDown"}, .box = {.picture = 1, .reaction = spike, .ahead = 30, .down = 15},
     .endPicture = 4},
    {.routine = {640, "EnemyState_PlomAttackDown"}, .box = {.picture = 1, .reaction = spike}, .endPicture = 4},
    {.routine = {407, "EnemyState_DravikTKVAttackDown"},
     .box = {.picture = 2, .reaction = spike, .sprites = {"DravikTKVHitbox9", "DravikTKV2Hitbox9"}}, .endPicture = 5,
     .window = 10},
    {.routine = {724, "EnemyState_TavloTKVAttackDown"}, .box = {.picture = 2, .reaction = spike}, .endPicture = 4,
     .window = 10},
    {.routine = {658, "EnemyState_DravikAttackDown"}, .box = {.picture = 2, .reaction = spike, .ahead = 20, .down = 10},
     .endPicture = 5, .window = 10},
    {.routine = {700, "EnemyState_PemricTeenAttackDown"},
     .box = {.picture = 1, .reaction = spike, .sprites = {"PemricteenHitbox9", "PemricteenTKRHitbox9"}},
     .endPicture = 3},
});
// clang-format on

}  // namespace

// A new row must keep .box.picture below .endPicture, as the present ones do: Ithran has 3 and 6,
// PemricTeen 1 and 3. The id follows that of the same fighter's Attack5 in the finishers table, so
// Tavlo goes from 429 to 430.
std::span<const HumanMeleeRow> side2DownAttacks() {
  // The view owns nothing, but rows has static storage, so callers may keep the span, and
  // references to its rows, for the whole run.
  return rows;
}

}  // namespace moves
