/*
 * Holds side2's air melee hits in a table fixed at compile time and exposes it through one
 * accessor. meleeTable is given the side2 controller, the three airattack moves and the rows,
 * three in a row for each fighter, in the order of the moves. A row links an EnemyState routine
 * with the hit box it uses, its endPicture and any special lunge, window, pose or downSwitch. Data
 * flows one way, from these constants to whoever reads the span, so a change of balance or timing
 * is made in a row and needs a rebuild.
 */
#include "moves/human_melee.h"

namespace moves {
namespace {

using core::Controller;
using core::Pose;
using enum core::Reaction;

// clang-format off
constexpr auto rows = meleeTable<HumanMeleeRow>(
    Controller::side2, {Move::airattack, Move::airattack2, Move::airattack3}, {
    {.routine = {431, "EnemyState_TavloAirAttack"},
     .box = {.picture = 1, .sprites = {"TavloHitbox10", "TavloHitbox10", "TavloTKMHitbox10"}}, .endPicture = 4,
     .lunge = noLunge},
    {.routine = {432, "EnemyState_TavloAirAttack2"},
     .box = {.picture = 1, .sprites = {"TavloHitbox9", "TavloTKRHitbox9", "TavloTKMHitbox9"}}, .endPicture = 3},
    {.routine = {433, "EnemyState_TavloAirAttack3"},
     .box = {.picture = 2, .reaction = knockback, .sprites = {"TavloHitbox7", "TavloTKRHitbox7", "TavloTKMHitbox7"}},
     .endPicture = 4, .window = 20},

    {.routine = {459, "EnemyState_PemricAirAttack"}, .box = {.picture = 2, .ahead = 15}, .endPicture = 5},
    {.routine = {460, "EnemyState_PemricAirAttack2"}, .box = {.picture = 1}, .endPicture = 4, .pose = Pose::airHit3},
    {.routine = {461, "EnemyState_PemricAirAttack3"}, .box = {.picture = 1, .reaction = knockback}, .endPicture = 5,
     .pose = Pose::airHit2},

    {.routine = {749, "EnemyState_TescanAirAttack"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {750, "EnemyState_TescanAirAttack2"}, .box = {.picture = 1, .ahead = 10}, .endPicture = 4},
    {.routine = {751, "EnemyState_TescanAirAttack3"}, .box = {.picture = 2, .reaction = spike}, .endPicture = 4},

    {.routine = {478, "EnemyState_SelmicAirAttack"}, .box = {.picture = 2, .ahead = 15}, .endPicture = 4},
    {.routine = {479, "EnemyState_SelmicAirAttack2"}, .box = {.picture = 2}, .endPicture = 6},
    {.routine = {480, "EnemyState_SelmicAirAttack3"}, .box = {.picture = 2, .reaction = knockback}, .endPicture = 4},

    {.routine = {496, "EnemyState_GorvathAirAttack"}, .box = {.picture = 1, .ahead = 15}, .endPicture = 4},
    {.routine = {497, "EnemyState_GorvathAirAttack2"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {498, "EnemyState_GorvathAirAttack3"}, .box = {.picture = 2, .reaction = launch, .ahead = 50},
     .endPicture = 5},

    {.routine = {514, "EnemyState_IthranAirAttack"}, .box = {.picture = 1, .ahead = 10}, .endPicture = 4},
    {.routine = {515, "EnemyState_IthranAirAttack2"}, .box = {.picture = 2, .ahead = 25}, .endPicture = 4},
    {.routine = {516, "EnemyState_IthranAirAttack3"}, .box = {.picture = 2, .reaction = spike}, .endPicture = 5},

    {.routine = {532, "EnemyState_VexaAirAttack"}, .box = {.picture = 1, .ahead = 10}, .endPicture = 4},
    {.routine = {533, "EnemyState_VexaAirAttack2"}, .box = {.picture = 1, .ahead = 25}, .endPicture = 4},
    {.routine = {534, "EnemyState_VexaAirAttack3"}, .box = {.picture = 1, .reaction = launch}, .endPicture = 4},

    {.routine = {550, "EnemyState_FaldorAirAttack"}, .box = {.picture = 1, .ahead = 10}, .endPicture = 4,
     .lunge = {.speed = 0.8}},
    {.routine = {551, "EnemyState_FaldorAirAttack2"}, .box = {.picture = 1, .ahead = 25}, .endPicture = 4},
    {.routine = {552, "EnemyState_FaldorAirAttack3"}, .box = {.picture = 1, .reaction = launch}, .endPicture = 5},

    {.routine = {587, "EnemyState_ArkelAirAttack"}, .box = {.picture = 1, .ahead = 20}, .endPicture = 4},
    {.routine = {588, "EnemyState_ArkelAirAttack2"}, .box = {.picture = 1, .ahead = 10}, .endPicture = 4},
    {.routine = {589, "EnemyState_ArkelAirAttack3"}, .box = {.picture = 1, .reaction = knockback}, .endPicture = 5},

    {.routine = {568, "EnemyState_HestrelAirAttack"}, .box = {.picture = 1, .ahead = 20}, .endPicture = 4},
    {.routine = {569, "EnemyState_HestrelAirAttack2"}, .box = {.picture = 2, .ahead = 25}, .endPicture = 5},
    {.routine = {570, "EnemyState_HestrelAirAttack3"}, .box = {.picture = 2, .reaction = spike}, .endPicture = 7},

    {.routine = {605, "EnemyState_UlremAirAttack"}, .box = {.picture = 1, .ahead = 5}, .endPicture = 4},
    {.routine = {606, "EnemyState_UlremAirAttack2"}, .box = {.picture = 1, .ahead = 10}, .endPicture = 4},
    {.routine = {607, "EnemyState_UlremAirAttack3"}, .box = {.picture = 2, .reaction = launch, .ahead = 30},
     .endPicture = 5},

    {.routine = {682, "EnemyState_QuorinAirAttack"}, .box = {.picture = 1, .ahead = 5}, .endPicture = 5,
     .lunge = {.speed = 0.8}},
    {.routine = {683, "EnemyState_QuorinAirAttack2"}, .box = {.picture = 1, .ahead = 10}, .endPicture = 4},
    {.routine = {684, "EnemyState_QuorinAirAttack3"}, .box = {.picture = 1, .reaction = spike, .ahead = 15},
     .endPicture = 4},

    {.routine = {623, "EnemyState_OlvaneAirAttack"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {624, "EnemyState_OlvaneAirAttack2"}, .box = {.picture = 1, .ahead = 10}, .endPicture = 4},
    {.routine = {625, "EnemyState_OlvaneAirAttack3"}, .box = {.picture = 1, .reaction = spike}, .endPicture = 5},

    {.routine = {641, "EnemyState_PlomAirAttack"}, .box = {.picture = 1, .ahead = 5}, .endPicture = 4},
    {.routine = {642, "EnemyState_PlomAirAttack2"}, .box = {.picture = 1, .ahead = 10}, .endPicture = 4},
    {.routine = {643, "EnemyState_PlomAirAttack3"}, .box = {.picture = 1, .reaction = knockback}, .endPicture = 5},

    {.routine = {408, "EnemyState_DravikTKVAirAttack"},
     .box = {.picture = 1, .sprites = {"DravikTKVHitbox6", "DravikTKV2Hitbox6"}}, .endPicture = 4},
    {.routine = {409, "EnemyState_DravikTKVAirAttack2"},
     .box = {.picture = 1, .sprites = {"DravikTKVHitbox7", "DravikTKV2Hitbox7"}}, .endPicture = 5,
     .downSwitch = DownSwitch::never},
    {.routine = {410, "EnemyState_DravikTKVAirAttack3"},
     .box = {.picture = 1, .reaction = knockback, .sprites = {"DravikTKVHitbox8", "DravikTKV2Hitbox8"}},
     .endPicture = 4, .window = 20},

    {.routine = {725, "EnemyState_TavloTKVAirAttack"}, .box = {.picture = 1}, .endPicture = 3},
    {.routine = {726, "EnemyState_TavloTKVAirAttack2"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {727, "EnemyState_TavloTKVAirAttack3"}, .box = {.picture = 2, .reaction = knockback}, .endPicture = 5,
     .window = 20},

    {.routine = {659, "EnemyState_DravikAirAttack"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {660, "EnemyState_DravikAirAttack2"}, .box = {.picture = 1, .ahead = 20}, .endPicture = 4},
    {.routine = {661, "EnemyState_DravikAirAttack3"}, .box = {.picture = 1, .reaction = knockback}, .endPicture = 4,
     .window = 20},

    {.routine = {701, "EnemyState_PemricTeenAirAttack"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {702, "EnemyState_PemricTeenAirAttack2"}, .box = {.picture = 1}, .endPicture = 3},
    {.routine = {703, "EnemyState_PemricTeenAirAttack3"},
     .box = {.picture = 1, .reaction = spike, .ahead = 10, .down = 15}, .endPicture = 4},
});
// clang-format on

}  // namespace

// Keep each block whole and in order, since the rows themselves do not say which of the three
// moves they serve. Counting from zero, row 5 is routine 461, PemricAirAttack3: 5 / 3 = 1 is the
// second block and 5 % 3 = 2 the third move, airattack3. Third rows alone name a reaction: eight
// knockback, six spike and four launch. A window of 20 is set on four of them, Tavlo, DravikTKV,
// TavloTKV and Dravik, all with knockback. Blocks are not in numeric order, because Tescan's 749
// comes before Selmic's 478, so look rows up without assuming a sort.
std::span<const HumanMeleeRow> side2AirHits() {
  // The view covers the whole table and stays valid until the program ends, because rows is a
  // constant at namespace scope. Designated initializers must follow the order in which the
  // members are declared, so a setting added in the wrong place stops the build. Tavlo's first row
  // spells out noLunge, whereas a row without lunge takes whatever default the row type gives; the
  // two should not be swapped without checking that default. Hitbox sprite numbers cannot be
  // worked out from the move: Tavlo's three hits use 10, 9 and 7. Pemric's second and third rows
  // are the only ones to choose a pose.
  return rows;
}

}  // namespace moves
