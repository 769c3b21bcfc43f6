/*
 * Lists the computer's downward strikes, one row for each of eighteen routines, and returns them
 * as a read-only view. The controller and the single move, attackdown, are given once to
 * meleeTable and hold for the whole list, so a row states only its routine, its hit box and its
 * last picture. Every box here has the reaction spike, and the rows differ in timing, offsets and
 * sprites.
 */
#include "moves/computer_melee.h"

namespace moves {
namespace {

using core::Controller;
using enum core::Reaction;

// clang-format off
constexpr auto rows = meleeTable<ComputerMeleeRow>(
    Controller::computer, {Move::attackdown}, {
    {.routine = {827, "IA_TavloAttackDown"},
     .box = {.picture = 2, .reaction = spike, .sprites = {"TavloHitbox8", "TavloHitbox8", "TavloTKMHitbox8"}},
     .endPicture = 5},
    {.routine = {854, "IA_PemricAttackDown"}, .box = {.picture = 2, .reaction = spike}, .endPicture = 4},
    {.routine = {1125, "IA_TescanAttackDown"}, .box = {.picture = 2, .reaction = spike}, .endPicture = 4},
    {.routine = {872, "IA_SelmicAttackDown"}, .box = {.picture = 2, .reaction = spike}, .endPicture = 4},
    {.routine = {889, "IA_GorvathAttackDown"}, .box = {.picture = 3, .reaction = spike}, .endPicture = 5},
    {.routine = {906, "IA_IthranAttackDown"}, .box = {.picture = 3, .reaction = spike}, .endPicture = 6},
    {.routine = {923, "IA_VexaAttackDown"}, .box = {.picture = 3, .reaction = spike}, .endPicture = 5},
    {.routine = {940, "IA_FaldorAttackDown"}, .box = {.picture = 1, .reaction = spike}, .endPicture = 4},
    {.routine = {975, "IA_ArkelAttackDown"}, .box = {.picture = 1, .reaction = spike, .ahead = 20}, .endPicture = 4},
    {.routine = {957, "IA_HestrelAttackDown"}, .box = {.picture = 2, .reaction = spike}, .endPicture = 5},
    {.routine = {992, "IA_UlremAttackDown"}, .box = {.picture = 2, .reaction = spike, .ahead = 30}, .endPicture = 4},
    {.routine = {1065, "IA_QuorinAttackDown"}, .box = {.picture = 1, .reaction = spike}, .endPicture = 4},
    {.routine = {1009, "IA_OlvaneAttackDown"}, .box = {.picture = 2, .reaction = spike, .ahead = 30, .down = 15},
     .endPicture = 4},
    {.routine = {1026, "IA_PlomAttackDown"}, .box = {.picture = 1, .reaction = spike}, .endPicture = 4},
    {.routine = {805, "IA_DravikTKVAttackDown"},
     .box = {.picture = 2, .reaction = spike, .sprites = {"DravikTKVHitbox9", "DravikTKV2Hitbox9"}}, .endPicture = 6},
    {.routine = {1106, "IA_TavloTKVAttackDown"}, .box = {.picture = 2, .reaction = spike}, .endPicture = 4},
    {.routine = {1043, "IA_DravikAttackDown"}, .box = {.picture = 2, .reaction = spike, .down = 20}, .endPicture = 5},
    {.routine = {1083, "IA_PemricTeenAttackDown"},
     .box = {.picture = 1, .reaction = spike, .sprites = {"PemricteenHitbox9", "PemricteenTKRHitbox9"}},
     .endPicture = 3},
});
// clang-format on

}  // namespace

// In each row the picture of the box comes before endPicture, for example 3 and 6 for
// IA_IthranAttackDown. Keep that order when retiming a strike, or the move would be over before
// its box is due.
std::span<const ComputerMeleeRow> computerDownAttacks() {
  // Points into the constant table, so callers may keep the span but can't change rows through it.
  return rows;
}

}  // namespace moves
