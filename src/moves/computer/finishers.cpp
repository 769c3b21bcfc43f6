/*
 * Lists the computer's two finishing blows, attack4 and attack5, for eighteen characters and
 * returns them as a read-only view. The rows stand in pairs, attack4 before attack5, matching the
 * order of the moves given to meleeTable; no row names its move in a field of its own. Besides the
 * hit box and the last picture, a row can set how long the opponent is pinned, how the fighter is
 * snapped into place, a lunge and whether the combo is reset. Everything is fixed at compile time,
 * and the code that carries out a blow only reads it.
 */
#include "moves/computer_melee.h"

namespace moves {
namespace {

using core::Controller;
using enum core::Reaction;

// clang-format off
constexpr auto rows = meleeTable<ComputerMeleeRow>(
    Controller::computer, {Move::attack4, Move::attack5}, {
    // Tavlo lands beyond the opponent, with his back to it, and strikes behind himself.
    {.routine = {825, "IA_TavloAttack4"},
     .box = {.picture = 1, .reaction = launch, .ahead = -30,
             .sprites = {"TavloHitbox4", "TavloHitbox4", "TavloTKMHitbox4"}}, .endPicture = 5,
     .pin = untilState(launch), .snap = {.distance = -90}, .resetsCombo = true},
    {.routine = {826, "IA_TavloAttack5"},
     .box = {.picture = 2, .reaction = spike, .ahead = -15,
             .sprites = {"TavloHitbox4_5", "TavloTKRHitbox5", "TavloTKMHitbox4_5"}}, .endPicture = 5,
     .pin = untilState(launch), .snap = {.distance = -80, .downByMirror = 15}, .resetsCombo = true},

    {.routine = {852, "IA_PemricAttack4"}, .box = {.picture = 1, .reaction = knockback, .ahead = 30}, .endPicture = 3,
     .resetsCombo = true},
    {.routine = {853, "IA_PemricAttack5"}, .box = {.picture = 2, .reaction = launch, .ahead = 30}, .endPicture = 4,
     .pin = untilState(launch), .resetsCombo = true},

    {.routine = {1123, "IA_TescanAttack4"}, .box = {.picture = 2, .reaction = spike}, .endPicture = 4,
     .pin = onEntryOnly, .resetsCombo = true},
    {.routine = {1124, "IA_TescanAttack5"}, .box = {.picture = 1, .reaction = launch, .ahead = 50, .down = 5},
     .endPicture = 5, .pin = untilState(launch), .resetsCombo = true},

    {.routine = {870, "IA_SelmicAttack4"}, .box = {.picture = 1, .reaction = knockback, .ahead = 30}, .endPicture = 5,
     .resetsCombo = true},
    {.routine = {871, "IA_SelmicAttack5"}, .box = {.picture = 1, .reaction = launch, .ahead = 30}, .endPicture = 5,
     .pin = untilState(launch), .resetsCombo = true},

    {.routine = {887, "IA_GorvathAttack4"}, .box = {.picture = 1, .reaction = launch, .ahead = 30}, .endPicture = 5,
     .pin = untilState(launch), .snap = {.down = -15}, .resetsCombo = true},
    {.routine = {888, "IA_GorvathAttack5"}, .box = {.picture = 1, .reaction = knockback, .ahead = 30}, .endPicture = 5,
     .pin = untilState(launch), .resetsCombo = true},

    {.routine = {904, "IA_IthranAttack4"}, .box = {.picture = 2, .reaction = knockback, .ahead = 30}, .endPicture = 5,
     .pin = untilState(knockback), .snap = {.down = -15}},
    {.routine = {905, "IA_IthranAttack5"}, .box = {.picture = 1, .reaction = knockback, .ahead = 30}, .endPicture = 4,
     .pin = untilState(knockback)},

    {.routine = {921, "IA_VexaAttack4"}, .box = {.picture = 1, .reaction = launch, .ahead = 30}, .endPicture = 4,
     .pin = untilState(launch), .snap = {.down = -15}},
    {.routine = {922, "IA_VexaAttack5"}, .box = {.picture = 2, .reaction = knockback, .ahead = 30}, .endPicture = 4,
     .pin = untilState(knockback)},

    // Faldor leaves the opponent free in both finishers.
    {.routine = {938, "IA_FaldorAttack4"}, .box = {.picture = 2, .reaction = knockback, .ahead = 10}, .endPicture = 5,
     .snap = {.down = -15}},
    {.routine = {939, "IA_FaldorAttack5"}, .box = {.picture = 2, .reaction = knockback, .ahead = 15}, .endPicture = 5},

    {.routine = {973, "IA_ArkelAttack4"}, .box = {.picture = 2, .reaction = launch, .ahead = 10}, .endPicture = 5,
     .pin = untilPose(launch), .snap = {.down = -15}},
    {.routine = {974, "IA_ArkelAttack5"}, .box = {.picture = 1, .reaction = spike}, .endPicture = 4,
     .pin = untilPose(spike)},

    {.routine = {955, "IA_HestrelAttack4"}, .box = {.picture = 1, .reaction = spike, .ahead = 10}, .endPicture = 4,
     .pin = untilPose(spike), .snap = {.down = -15}},
    {.routine = {956, "IA_HestrelAttack5"}, .box = {.picture = 2, .reaction = launch, .ahead = 15}, .endPicture = 4,
     .pin = untilPose(launch)},

    {.routine = {990, "IA_UlremAttack4"}, .box = {.picture = 1, .reaction = spike, .ahead = 30}, .endPicture = 4,
     .pin = untilPose(spike), .snap = {.down = -15}},
    {.routine = {991, "IA_UlremAttack5"}, .box = {.picture = 1, .reaction = launch}, .endPicture = 5,
     .pin = untilPose(launch)},

    {.routine = {1063, "IA_QuorinAttack4"}, .box = {.picture = 1, .reaction = launch}, .endPicture = 5,
     .pin = untilPose(launch), .snap = {.down = -15}},
    {.routine = {1064, "IA_QuorinAttack5"}, .box = {.picture = 2, .reaction = spike}, .endPicture = 5,
     .pin = untilPose(spike)},

    {.routine = {1007, "IA_OlvaneAttack4"}, .box = {.picture = 1, .reaction = launch, .ahead = 40}, .endPicture = 5,
     .pin = untilPose(launch), .snap = {.down = -15}},
    {.routine = {1008, "IA_OlvaneAttack5"}, .box = {.picture = 1, .reaction = knockback}, .endPicture = 4,
     .pin = untilPose(knockback)},

    {.routine = {1024, "IA_PlomAttack4"}, .box = {.picture = 1, .reaction = launch, .ahead = 40, .down = 15},
     .endPicture = 3, .pin = untilPose(spike), .snap = {.down = -15}},
    {.routine = {1025, "IA_PlomAttack5"}, .box = {.picture = 1, .reaction = knockback}, .endPicture = 5,
     .lunge = {.afterPicture = 2}, .pin = untilPose(knockback)},

    {.routine = {803, "IA_DravikTKVAttack4"},
     .box = {.picture = 1, .reaction = launch, .ahead = 30, .sprites = {"DravikTKVHitbox4", "DravikTKV2Hitbox4"}},
     .endPicture = 5, .pin = untilState(launch), .resetsCombo = true},
    {.routine = {804, "IA_DravikTKVAttack5"},
     .box = {.picture = 2, .reaction = launch, .ahead = 30, .sprites = {"DravikTKVHitbox5", "DravikTKV2Hitbox5"}},
     .endPicture = 6, .pin = untilState(launch), .resetsCombo = true},

    {.routine = {1104, "IA_TavloTKVAttack4"}, .box = {.picture = 1, .reaction = spike}, .endPicture = 4,
     .resetsCombo = true},
    {.routine = {1105, "IA_TavloTKVAttack5"},
     .box = {.picture = 2, .reaction = launch, .ahead = 10, .down = 10, .sprites = {"TavloTKVHitbox4"}},
     .endPicture = 3, .pin = untilState(launch), .resetsCombo = true},

    {.routine = {1041, "IA_DravikAttack4"}, .box = {.picture = 1, .reaction = launch, .ahead = 10}, .endPicture = 5,
     .pin = untilState(launch), .resetsCombo = true},
    {.routine = {1042, "IA_DravikAttack5"},
     .box = {.picture = 2, .reaction = spike, .ahead = 30, .down = 20, .sprites = {"DravikHitbox4"}}, .endPicture = 4,
     .pin = untilState(launch), .resetsCombo = true},

    {.routine = {1081, "IA_PemricTeenAttack4"}, .box = {.picture = 1, .reaction = knockback}, .endPicture = 4,
     .pin = onEntryOnly, .snap = {.down = -10}, .resetsCombo = true},
    {.routine = {1082, "IA_PemricTeenAttack5"},
     .box = {.picture = 1, .reaction = launch, .sprites = {"PemricteenHitbox4"}}, .endPicture = 4,
     .pin = untilState(launch), .resetsCombo = true},
});
// clang-format on

}  // namespace

// The pin has its own reaction, written apart from that of the box, so changing one leaves the
// other as it is. Five rows set no pin: the attack4 of Pemric, Selmic and TavloTKV and both blows
// of Faldor. resetsCombo is set for a whole pair or not at all: nine characters have it in both
// rows, nine in neither. A snap belongs to the attack4 rows, mostly with down = -15, and Tavlo's
// attack5 is the one exception. Only IA_PlomAttack5 sets a lunge, with afterPicture 2, which lies
// between its box at picture 1 and its end at 5.
std::span<const ComputerMeleeRow> computerFinishers() {
  // Gives a view of all 36 rows, 18 characters with two blows each. The table has static storage,
  // so the span never dangles, and its elements are const. Keep the pairs whole and in order when
  // adding a character: the routine numbers within a pair follow each other, as 825 and 826 do for
  // Tavlo, which makes a swapped or missing row easy to spot. Sprite names are told apart by their
  // place in the list, so Tavlo's attack4 repeats TavloHitbox4 to keep TavloTKMHitbox4 in third
  // place.
  return rows;
}

}  // namespace moves
