/*
 * Supplies the rows for the three strikes that side 1's fighters make in the air. Each row opens
 * with a `Routine`, whose constructor reads controller, fighter, form and move out of the name
 * while compiling, so a row never states them separately. `meleeTable` receives the controller and
 * the three moves next to the rows, and `side1AirHits` hands the finished table on. A fighter has
 * three rows with consecutive indexes, such as 27 to 29, and in each row the box's `picture` is
 * lower than `endPicture`. The first two strikes leave `reaction` at its default, while the third
 * names knockback, spike or launch.
 */
#include "moves/human_melee.h"

namespace moves {
namespace {

using core::Controller;
using core::Pose;
using enum core::Reaction;

// clang-format off
constexpr auto rows = meleeTable<HumanMeleeRow>(
    Controller::side1, {Move::airattack, Move::airattack2, Move::airattack3}, {
    {.routine = {27, "PlayerState_TavloAirAttack"},
     .box = {.picture = 1, .sprites = {"TavloHitbox10", "TavloHitbox10", "TavloTKMHitbox10"}}, .endPicture = 4},
    {.routine = {28, "PlayerState_TavloAirAttack2"},
     .box = {.picture = 1, .sprites = {"TavloHitbox9", "TavloTKRHitbox9", "TavloTKMHitbox9"}}, .endPicture = 3},
    {.routine = {29, "PlayerState_TavloAirAttack3"},
     .box = {.picture = 2, .reaction = knockback, .sprites = {"TavloHitbox7", "TavloTKRHitbox7", "TavloTKMHitbox7"}},
     .endPicture = 4},

    {.routine = {78, "PlayerState_PemricAirAttack"}, .box = {.picture = 2, .ahead = 15}, .endPicture = 5},
    {.routine = {79, "PlayerState_PemricAirAttack2"}, .box = {.picture = 1}, .endPicture = 4, .pose = Pose::airHit3,
     .lunge = {.speed = 0.1}},
    {.routine = {80, "PlayerState_PemricAirAttack3"}, .box = {.picture = 1, .reaction = knockback}, .endPicture = 5,
     .pose = Pose::airHit2},

    {.routine = {368, "PlayerState_TescanAirAttack"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {369, "PlayerState_TescanAirAttack2"}, .box = {.picture = 1, .ahead = 10}, .endPicture = 4},
    {.routine = {370, "PlayerState_TescanAirAttack3"}, .box = {.picture = 2, .reaction = spike}, .endPicture = 4},

    {.routine = {97, "PlayerState_SelmicAirAttack"}, .box = {.picture = 2, .ahead = 15}, .endPicture = 4},
    {.routine = {98, "PlayerState_SelmicAirAttack2"}, .box = {.picture = 2}, .endPicture = 6, .lunge = {.speed = 0.1}},
    {.routine = {99, "PlayerState_SelmicAirAttack3"}, .box = {.picture = 2, .reaction = knockback}, .endPicture = 4},

    {.routine = {115, "PlayerState_GorvathAirAttack"}, .box = {.picture = 1, .ahead = 15}, .endPicture = 4},
    {.routine = {116, "PlayerState_GorvathAirAttack2"}, .box = {.picture = 1}, .endPicture = 4,
     .lunge = {.speed = 0.1}},
    {.routine = {117, "PlayerState_GorvathAirAttack3"}, .box = {.picture = 2, .reaction = launch, .ahead = 50},
     .endPicture = 5},

    {.routine = {133, "PlayerState_IthranAirAttack"}, .box = {.picture = 1, .ahead = 10}, .endPicture = 4},
    {.routine = {134, "PlayerState_IthranAirAttack2"}, .box = {.picture = 2, .ahead = 25}, .endPicture = 4,
     .lunge = {.speed = 0.1}},
    {.routine = {135, "PlayerState_IthranAirAttack3"}, .box = {.picture = 2, .reaction = spike}, .endPicture = 5},

    {.routine = {151, "PlayerState_VexaAirAttack"}, .box = {.picture = 1, .ahead = 10}, .endPicture = 4},
    {.routine = {152, "PlayerState_VexaAirAttack2"}, .box = {.picture = 1, .ahead = 25}, .endPicture = 4},
    {.routine = {153, "PlayerState_VexaAirAttack3"}, .box = {.picture = 1, .reaction = launch}, .endPicture = 4},

    {.routine = {169, "PlayerState_FaldorAirAttack"}, .box = {.picture = 1, .ahead = 10}, .endPicture = 4,
     .lunge = {.speed = 0.8}},
    {.routine = {170, "PlayerState_FaldorAirAttack2"}, .box = {.picture = 1, .ahead = 25}, .endPicture = 4},
    {.routine = {171, "PlayerState_FaldorAirAttack3"}, .box = {.picture = 1, .reaction = launch}, .endPicture = 5},

    {.routine = {206, "PlayerState_ArkelAirAttack"}, .box = {.picture = 1, .ahead = 20}, .endPicture = 4},
    {.routine = {207, "PlayerState_ArkelAirAttack2"}, .box = {.picture = 1, .ahead = 10}, .endPicture = 4},
    {.routine = {208, "PlayerState_ArkelAirAttack3"}, .box = {.picture = 1, .reaction = knockback, .ahead = 5},
     .endPicture = 5},

    {.routine = {187, "PlayerState_HestrelAirAttack"}, .box = {.picture = 1, .ahead = 20}, .endPicture = 4},
    {.routine = {188, "PlayerState_HestrelAirAttack2"}, .box = {.picture = 2, .ahead = 25}, .endPicture = 5},
    {.routine = {189, "PlayerState_HestrelAirAttack3"}, .box = {.picture = 2, .reaction = spike}, .endPicture = 7},

    {.routine = {224, "PlayerState_UlremAirAttack"}, .box = {.picture = 1, .ahead = 5}, .endPicture = 4},
    {.routine = {225, "PlayerState_UlremAirAttack2"}, .box = {.picture = 1, .ahead = 10}, .endPicture = 4},
    {.routine = {226, "PlayerState_UlremAirAttack3"}, .box = {.picture = 2, .reaction = launch, .ahead = 30},
     .endPicture = 5},

    {.routine = {301, "PlayerState_QuorinAirAttack"}, .box = {.picture = 1, .ahead = 5}, .endPicture = 5,
     .lunge = {.speed = 0.8}},
    {.routine = {302, "PlayerState_QuorinAirAttack2"}, .box = {.picture = 1, .ahead = 10}, .endPicture = 4},
    {.routine = {303, "PlayerState_QuorinAirAttack3"}, .box = {.picture = 1, .reaction = spike, .ahead = 15},
     .endPicture = 4},

    {.routine = {242, "PlayerState_OlvaneAirAttack"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {243, "PlayerState_OlvaneAirAttack2"}, .box = {.picture = 1, .ahead = 10}, .endPicture = 4},
    {.routine = {244, "PlayerState_OlvaneAirAttack3"}, .box = {.picture = 1, .reaction = spike}, .endPicture = 5},

    {.routine = {260, "PlayerState_PlomAirAttack"}, .box = {.picture = 1, .ahead = 5, .down = 10}, .endPicture = 4},
    {.routine = {261, "PlayerState_PlomAirAttack2"}, .box = {.picture = 1, .ahead = 10}, .endPicture = 4},
    {.routine = {262, "PlayerState_PlomAirAttack3"}, .box = {.picture = 1, .reaction = knockback}, .endPicture = 5},

    {.routine = {55, "PlayerState_DravikTKVAirAttack"},
     .box = {.picture = 2, .sprites = {"DravikTKVHitbox6", "DravikTKV2Hitbox6"}}, .endPicture = 4},
    {.routine = {56, "PlayerState_DravikTKVAirAttack2"},
     .box = {.picture = 1, .sprites = {"DravikTKVHitbox7", "DravikTKV2Hitbox7"}}, .endPicture = 5},
    {.routine = {57, "PlayerState_DravikTKVAirAttack3"},
     .box = {.picture = 1, .reaction = knockback, .sprites = {"DravikTKVHitbox8", "DravikTKV2Hitbox8"}},
     .endPicture = 4},

    {.routine = {344, "PlayerState_TavloTKVAirAttack"}, .box = {.picture = 1}, .endPicture = 3},
    {.routine = {345, "PlayerState_TavloTKVAirAttack2"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {346, "PlayerState_TavloTKVAirAttack3"}, .box = {.picture = 2, .reaction = knockback}, .endPicture = 5},

    {.routine = {278, "PlayerState_DravikAirAttack"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {279, "PlayerState_DravikAirAttack2"}, .box = {.picture = 1, .ahead = 20}, .endPicture = 4},
    {.routine = {280, "PlayerState_DravikAirAttack3"}, .box = {.picture = 1, .reaction = knockback}, .endPicture = 4},

    {.routine = {320, "PlayerState_PemricTeenAirAttack"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {321, "PlayerState_PemricTeenAirAttack2"}, .box = {.picture = 1}, .endPicture = 3},
    {.routine = {322, "PlayerState_PemricTeenAirAttack3"},
     .box = {.picture = 1, .reaction = spike, .ahead = 10, .down = 15}, .endPicture = 4},
});
// clang-format on

}  // namespace

// The span stays valid for the whole run because `rows` is a constexpr object at namespace scope;
// a table local to this function would leave it dangling. A row's name has to match in full. For
// `PlayerState_TavloTKVAirAttack3` at 346, a look with the prefix `Tavlo` leaves `TKVAirAttack3`,
// which equals no move word, so that look is passed over, and only one with the prefix `TavloTKV`
// leaves `AirAttack3`. In the same way `AirAttack3` is not taken for `AirAttack`. A misspelt name,
// or an index outside the block that belongs to its prefix, therefore stops the build instead of
// reaching a caller.
std::span<const HumanMeleeRow> side1AirHits() {
  return rows;
}

}  // namespace moves
