/*
 * Supplies side1's ground melee hits, the attack, attack2 and attack3 moves, as a constant table
 * seen through a span. The list goes through meleeTable once, during compilation, together with
 * the controller and the three moves it covers, and from then on callers only read the result.
 * Every fighter has a block of three rows in move order, each joining a state routine to its hit
 * box and endPicture. The rows stay plainer than those for flying hits: none sets a lunge or a
 * downSwitch, so those fields keep their defaults throughout.
 */
#include "moves/human_melee.h"

namespace moves {
namespace {

using core::Controller;
using enum core::Reaction;

// clang-format off
constexpr auto rows = meleeTable<HumanMeleeRow>(
    Controller::side1, {Move::attack, Move::attack2, Move::attack3}, {
    {.routine = {21, "PlayerState_TavloAttack"},
     .box = {.picture = 3, .sprites = {"TavloHitbox1", "TavloTKRHitbox1", "TavloTKMHitbox1"}}, .endPicture = 5},
    {.routine = {22, "PlayerState_TavloAttack2"},
     .box = {.picture = 1, .sprites = {"TavloHitbox2", "TavloHitbox2", "TavloTKMHitbox2"}}, .endPicture = 3},
    {.routine = {23, "PlayerState_TavloAttack3"},
     .box = {.picture = 1, .reaction = knockback, .sprites = {"TavloHitbox3", "TavloHitbox3", "TavloTKMHitbox3"}},
     .endPicture = 3},

    {.routine = {72, "PlayerState_PemricAttack"}, .box = {.picture = 1}, .endPicture = 3},
    {.routine = {73, "PlayerState_PemricAttack2"}, .box = {.picture = 2}, .endPicture = 5},
    {.routine = {74, "PlayerState_PemricAttack3"}, .box = {.picture = 1, .reaction = knockback}, .endPicture = 4},

    {.routine = {362, "PlayerState_TescanAttack"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {363, "PlayerState_TescanAttack2"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {364, "PlayerState_TescanAttack3"}, .box = {.picture = 1, .reaction = knockback}, .endPicture = 4},

    {.routine = {91, "PlayerState_SelmicAttack"}, .box = {.picture = 1}, .endPicture = 5},
    {.routine = {92, "PlayerState_SelmicAttack2"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {93, "PlayerState_SelmicAttack3"}, .box = {.picture = 1, .reaction = knockback}, .endPicture = 4},

    {.routine = {109, "PlayerState_GorvathAttack"}, .box = {.picture = 2}, .endPicture = 5},
    {.routine = {110, "PlayerState_GorvathAttack2"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {111, "PlayerState_GorvathAttack3"}, .box = {.picture = 1, .reaction = knockback}, .endPicture = 4},

    {.routine = {127, "PlayerState_IthranAttack"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {128, "PlayerState_IthranAttack2"}, .box = {.picture = 2}, .endPicture = 5},
    {.routine = {129, "PlayerState_IthranAttack3"}, .box = {.picture = 2, .reaction = knockback}, .endPicture = 6},

    {.routine = {145, "PlayerState_VexaAttack"}, .box = {.picture = 1}, .endPicture = 3},
    {.routine = {146, "PlayerState_VexaAttack2"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {147, "PlayerState_VexaAttack3"}, .box = {.picture = 1, .reaction = knockback}, .endPicture = 3},

    {.routine = {163, "PlayerState_FaldorAttack"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {164, "PlayerState_FaldorAttack2"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {165, "PlayerState_FaldorAttack3"}, .box = {.picture = 2, .reaction = knockback}, .endPicture = 4},

    {.routine = {200, "PlayerState_ArkelAttack"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {201, "PlayerState_ArkelAttack2"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {202, "PlayerState_ArkelAttack3"}, .box = {.picture = 1, .reaction = knockback}, .endPicture = 4},

    {.routine = {181, "PlayerState_HestrelAttack"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {182, "PlayerState_HestrelAttack2"}, .box = {.picture = 1, .ahead = 10}, .endPicture = 4},
    {.routine = {183, "PlayerState_HestrelAttack3"}, .box = {.picture = 1, .reaction = knockback}, .endPicture = 5},

    {.routine = {218, "PlayerState_UlremAttack"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {219, "PlayerState_UlremAttack2"}, .box = {.picture = 1}, .endPicture = 5},
    {.routine = {220, "PlayerState_UlremAttack3"}, .box = {.picture = 1, .reaction = launch, .ahead = 20},
     .endPicture = 4},

    {.routine = {295, "PlayerState_QuorinAttack"}, .box = {.picture = 1, .ahead = 15}, .endPicture = 4},
    {.routine = {296, "PlayerState_QuorinAttack2"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {297, "PlayerState_QuorinAttack3"}, .box = {.picture = 1, .reaction = knockback, .ahead = 20},
     .endPicture = 4},

    {.routine = {236, "PlayerState_OlvaneAttack"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {237, "PlayerState_OlvaneAttack2"}, .box = {.picture = 1}, .endPicture = 5},
    {.routine = {238, "PlayerState_OlvaneAttack3"}, .box = {.picture = 1, .reaction = knockback}, .endPicture = 4},

    {.routine = {254, "PlayerState_PlomAttack"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {255, "PlayerState_PlomAttack2"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {256, "PlayerState_PlomAttack3"}, .box = {.picture = 1, .reaction = launch, .ahead = 20, .down = 15},
     .endPicture = 4},

    {.routine = {49, "PlayerState_DravikTKVAttack"},
     .box = {.picture = 1, .sprites = {"DravikTKVHitbox1", "DravikTKV2Hitbox1"}}, .endPicture = 5},
    {.routine = {50, "PlayerState_DravikTKVAttack2"},
     .box = {.picture = 2, .sprites = {"DravikTKVHitbox2", "DravikTKV2Hitbox2"}}, .endPicture = 3},
    {.routine = {51, "PlayerState_DravikTKVAttack3"},
     .box = {.picture = 1, .reaction = knockback, .sprites = {"DravikTKVHitbox3", "DravikTKV2Hitbox3"}},
     .endPicture = 3},

    {.routine = {338, "PlayerState_TavloTKVAttack"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {339, "PlayerState_TavloTKVAttack2"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {340, "PlayerState_TavloTKVAttack3"}, .box = {.picture = 1, .reaction = knockback}, .endPicture = 4},

    {.routine = {272, "PlayerState_DravikAttack"}, .box = {.picture = 1}, .endPicture = 3},
    {.routine = {273, "PlayerState_DravikAttack2"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {274, "PlayerState_DravikAttack3"}, .box = {.picture = 1, .reaction = knockback}, .endPicture = 4},

    {.routine = {314, "PlayerState_PemricTeenAttack"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {315, "PlayerState_PemricTeenAttack2"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {316, "PlayerState_PemricTeenAttack3"}, .box = {.picture = 1, .reaction = knockback}, .endPicture = 3},
});
// clang-format on

}  // namespace

// Blocks follow the same fighter order as the flying table, and each routine number is nine below
// that fighter's flying counterpart: Tavlo's 21 goes with 30, and PemricTeen's 316 with 325. This
// gives a quick check when a number is edited or a block is added. Third rows alone name a
// reaction, which is knockback except for Ulrem and Plom, who use launch. Just five rows move the
// box with ahead, and Plom's third hit is the only one that also sets down, so a plain row with no
// offsets is the normal case.
std::span<const HumanMeleeRow> side1GroundHits() {
  // No rows are copied here; the caller gets a pointer and a length into constant data that lives
  // as long as the program. The table can share the name rows with its sister tables because the
  // unnamed namespace gives it internal linkage. Sprite names are listed only for Tavlo, with
  // three entries, and DravikTKV, with two. The place in that list matters, so a name is repeated
  // rather than skipped: Tavlo's second hit has TavloHitbox2 in the first two places and
  // TavloTKMHitbox2 in the third, while his first hit has three different names.
  return rows;
}

}  // namespace moves
