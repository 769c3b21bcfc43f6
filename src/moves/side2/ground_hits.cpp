/*
 * Supplies the opening three hits of the side2 ground combo as a constexpr table behind a
 * read-only accessor. Rows come in threes, one group per fighter, in the order of the move list
 * given to meleeTable. The first two hits keep the default reaction, and the third names knockback
 * or launch. These rows are the plainest of the side2 melee tables: they set no pin, snap, lunge
 * or combo reset, and just a few shift the hit box.
 */
#include "moves/human_melee.h"

namespace moves {
namespace {

using core::Controller;
using enum core::Reaction;

// clang-format off
constexpr auto rows = meleeTable<HumanMeleeRow>(
    Controller::side2, {Move::attack, Move::attack2, Move::attack3}, {
    {.routine = {425, "EnemyState_TavloAttack"},
     .box = {.picture = 3, .sprites = {"TavloHitbox1", "TavloTKRHitbox1", "TavloTKMHitbox1"}}, .endPicture = 5},
    {.routine = {426, "EnemyState_TavloAttack2"},
     .box = {.picture = 1, .sprites = {"TavloHitbox2", "TavloHitbox2", "TavloTKMHitbox2"}}, .endPicture = 3},
    {.routine = {427, "EnemyState_TavloAttack3"},
     .box = {.picture = 1, .reaction = knockback, .sprites = {"TavloHitbox3", "TavloHitbox3", "TavloTKMHitbox3"}},
     .endPicture = 3, .window = 10},

    {.routine = {453, "EnemyState_PemricAttack"}, .box = {.picture = 1}, .endPicture = 3},
    {.routine = {454, "EnemyState_PemricAttack2"}, .box = {.picture = 2}, .endPicture = 5},
    {.routine = {455, "EnemyState_PemricAttack3"}, .box = {.picture = 1, .reaction = knockback}, .endPicture = 4,
     .window = 10},

    {.routine = {743, "EnemyState_TescanAttack"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {744, "EnemyState_TescanAttack2"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {745, "EnemyState_TescanAttack3"}, .box = {.picture = 1, .reaction = knockback}, .endPicture = 4,
     .window = 10},

    {.routine = {472, "EnemyState_SelmicAttack"}, .box = {.picture = 1}, .endPicture = 3},
    {.routine = {473, "EnemyState_SelmicAttack2"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {474, "EnemyState_SelmicAttack3"}, .box = {.picture = 1, .reaction = knockback}, .endPicture = 4},

    {.routine = {490, "EnemyState_GorvathAttack"}, .box = {.picture = 2}, .endPicture = 5},
    {.routine = {491, "EnemyState_GorvathAttack2"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {492, "EnemyState_GorvathAttack3"}, .box = {.picture = 1, .reaction = knockback}, .endPicture = 4},

    {.routine = {508, "EnemyState_IthranAttack"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {509, "EnemyState_IthranAttack2"}, .box = {.picture = 2}, .endPicture = 5},
    {.routine = {510, "EnemyState_IthranAttack3"}, .box = {.picture = 2, .reaction = knockback}, .endPicture = 6},

    {.routine = {526, "EnemyState_VexaAttack"}, .box = {.picture = 1}, .endPicture = 3},
    {.routine = {527, "EnemyState_VexaAttack2"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {528, "EnemyState_VexaAttack3"}, .box = {.picture = 1, .reaction = knockback}, .endPicture = 3},

    {.routine = {544, "EnemyState_FaldorAttack"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {545, "EnemyState_FaldorAttack2"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {546, "EnemyState_FaldorAttack3"}, .box = {.picture = 2, .reaction = knockback}, .endPicture = 4},

    {.routine = {581, "EnemyState_ArkelAttack"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {582, "EnemyState_ArkelAttack2"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {583, "EnemyState_ArkelAttack3"}, .box = {.picture = 1, .reaction = knockback}, .endPicture = 4},

    {.routine = {562, "EnemyState_HestrelAttack"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {563, "EnemyState_HestrelAttack2"}, .box = {.picture = 1, .ahead = 15}, .endPicture = 4},
    {.routine = {564, "EnemyState_HestrelAttack3"}, .box = {.picture = 1, .reaction = knockback}, .endPicture = 5},

    {.routine = {599, "EnemyState_UlremAttack"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {600, "EnemyState_UlremAttack2"}, .box = {.picture = 1}, .endPicture = 5},
    {.routine = {601, "EnemyState_UlremAttack3"}, .box = {.picture = 1, .reaction = launch, .ahead = 20},
     .endPicture = 4},

    {.routine = {676, "EnemyState_QuorinAttack"}, .box = {.picture = 1, .ahead = 15}, .endPicture = 4},
    {.routine = {677, "EnemyState_QuorinAttack2"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {678, "EnemyState_QuorinAttack3"}, .box = {.picture = 1, .reaction = knockback, .ahead = 20},
     .endPicture = 4},

    {.routine = {617, "EnemyState_OlvaneAttack"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {618, "EnemyState_OlvaneAttack2"}, .box = {.picture = 1}, .endPicture = 5},
    {.routine = {619, "EnemyState_OlvaneAttack3"}, .box = {.picture = 1, .reaction = knockback}, .endPicture = 4},

    {.routine = {635, "EnemyState_PlomAttack"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {636, "EnemyState_PlomAttack2"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {637, "EnemyState_PlomAttack3"}, .box = {.picture = 1, .reaction = launch, .ahead = 20, .down = 15},
     .endPicture = 4},

    {.routine = {402, "EnemyState_DravikTKVAttack"},
     .box = {.picture = 1, .sprites = {"DravikTKVHitbox1", "DravikTKV2Hitbox1"}}, .endPicture = 3},
    {.routine = {403, "EnemyState_DravikTKVAttack2"},
     .box = {.picture = 2, .sprites = {"DravikTKVHitbox2", "DravikTKV2Hitbox2"}}, .endPicture = 3},
    {.routine = {404, "EnemyState_DravikTKVAttack3"},
     .box = {.picture = 1, .reaction = knockback, .sprites = {"DravikTKVHitbox3", "DravikTKV2Hitbox3"}},
     .endPicture = 5, .window = 10},

    {.routine = {719, "EnemyState_TavloTKVAttack"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {720, "EnemyState_TavloTKVAttack2"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {721, "EnemyState_TavloTKVAttack3"}, .box = {.picture = 1, .reaction = knockback}, .endPicture = 4,
     .window = 10},

    {.routine = {653, "EnemyState_DravikAttack"}, .box = {.picture = 1}, .endPicture = 3},
    {.routine = {654, "EnemyState_DravikAttack2"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {655, "EnemyState_DravikAttack3"}, .box = {.picture = 1, .reaction = knockback}, .endPicture = 4,
     .window = 10},

    {.routine = {695, "EnemyState_PemricTeenAttack"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {696, "EnemyState_PemricTeenAttack2"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {697, "EnemyState_PemricTeenAttack3"}, .box = {.picture = 1, .reaction = knockback}, .endPicture = 3,
     .window = 10},
});
// clang-format on

}  // namespace

// Keep each group of three whole and in order, because a row doesn't say which Move it serves. The
// ids run on without a gap into the finishers and then the down attack of the same fighter: Tavlo
// has 425 to 427 here, 428 and 429 as finishers and 430 as down attack. Third hits use knockback,
// except those of Ulrem and Plom, which launch and also move the box 20 ahead. Where a .window is
// given, it is 10 and belongs to a third hit; Selmic and the others without one take the default.
std::span<const HumanMeleeRow> side2GroundHits() {
  // In each row the box's picture comes before .endPicture, even in the tightest case,
  // DravikTKVAttack2, with 2 and 3; keep that gap when retiming an attack. Sprite lists differ in
  // length, three names for Tavlo and two for DravikTKV, and their order matters: Tavlo's second
  // and third hits repeat the first name in second place so that the TKM name stays third. Rows
  // without a list leave the choice to the default. The span borrows from static storage, so it
  // can be kept, but the rows can't be changed through it.
  return rows;
}

}  // namespace moves
