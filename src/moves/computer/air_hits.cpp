/*
 * Holds, as compile-time data, how the computer's fighters perform their three air hits: the
 * picture at which the hit box appears, the box's sprites, reach and reaction, the picture that
 * ends the move, and any change to the lunge, turn or pose. Rows stand in threes per fighter, in
 * the order of the moves passed to meleeTable. A field that a row leaves out keeps its default, so
 * what is written marks where a hit departs from the usual. A reaction is set on third hits alone,
 * and a turn on first hits alone. Pemric's second and third hits exchange the airHit3 and airHit2
 * poses.
 */
#include "moves/computer_melee.h"

namespace moves {
namespace {

using core::Controller;
using core::Pose;
using enum core::Reaction;

// clang-format off
constexpr auto rows = meleeTable<ComputerMeleeRow>(
    Controller::computer, {Move::airattack, Move::airattack2, Move::airattack3}, {
    {.routine = {828, "IA_TavloAirAttack"},
     .box = {.picture = 1, .sprites = {"TavloHitbox10", "TavloHitbox10", "TavloTKMHitbox10"}}, .endPicture = 4,
     .lunge = noLunge, .turns = Turns::mirror},
    {.routine = {829, "IA_TavloAirAttack2"},
     .box = {.picture = 1, .sprites = {"TavloHitbox9", "TavloTKRHitbox9", "TavloTKMHitbox9"}}, .endPicture = 3},
    {.routine = {830, "IA_TavloAirAttack3"},
     .box = {.picture = 2, .sprites = {"TavloHitbox7", "TavloTKRHitbox7", "TavloTKMHitbox7"}}, .endPicture = 4},

    {.routine = {855, "IA_PemricAirAttack"}, .box = {.picture = 1}, .endPicture = 5, .lunge = noLunge,
     .turns = Turns::mirror},
    {.routine = {856, "IA_PemricAirAttack2"}, .box = {.picture = 1}, .endPicture = 4, .pose = Pose::airHit3},
    {.routine = {857, "IA_PemricAirAttack3"}, .box = {.picture = 1, .reaction = knockback}, .endPicture = 5,
     .pose = Pose::airHit2},

    {.routine = {1126, "IA_TescanAirAttack"}, .box = {.picture = 1}, .endPicture = 4, .lunge = noLunge,
     .turns = Turns::mirror},
    {.routine = {1127, "IA_TescanAirAttack2"}, .box = {.picture = 1, .ahead = 10}, .endPicture = 4},
    {.routine = {1128, "IA_TescanAirAttack3"}, .box = {.picture = 2, .reaction = spike}, .endPicture = 4},

    {.routine = {873, "IA_SelmicAirAttack"}, .box = {.picture = 2}, .endPicture = 4, .lunge = noLunge,
     .turns = Turns::mirror},
    {.routine = {874, "IA_SelmicAirAttack2"}, .box = {.picture = 2}, .endPicture = 6},
    {.routine = {875, "IA_SelmicAirAttack3"}, .box = {.picture = 2, .reaction = knockback}, .endPicture = 4},

    {.routine = {890, "IA_GorvathAirAttack"}, .box = {.picture = 1}, .endPicture = 4, .lunge = noLunge,
     .turns = Turns::mirror},
    {.routine = {891, "IA_GorvathAirAttack2"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {892, "IA_GorvathAirAttack3"}, .box = {.picture = 2, .reaction = launch, .ahead = 50}, .endPicture = 5},

    {.routine = {907, "IA_IthranAirAttack"}, .box = {.picture = 1, .ahead = 10}, .endPicture = 4, .lunge = noLunge,
     .turns = Turns::mirror},
    {.routine = {908, "IA_IthranAirAttack2"}, .box = {.picture = 2, .ahead = 25}, .endPicture = 4},
    {.routine = {909, "IA_IthranAirAttack3"}, .box = {.picture = 2, .reaction = spike}, .endPicture = 5},

    {.routine = {924, "IA_VexaAirAttack"}, .box = {.picture = 1, .ahead = 10}, .endPicture = 4},
    {.routine = {925, "IA_VexaAirAttack2"}, .box = {.picture = 1, .ahead = 25}, .endPicture = 4},
    {.routine = {926, "IA_VexaAirAttack3"}, .box = {.picture = 1, .reaction = launch}, .endPicture = 4},

    {.routine = {941, "IA_FaldorAirAttack"}, .box = {.picture = 1, .ahead = 10}, .endPicture = 4,
     .lunge = {.speed = 0.8}},
    {.routine = {942, "IA_FaldorAirAttack2"}, .box = {.picture = 1, .ahead = 25}, .endPicture = 4},
    {.routine = {943, "IA_FaldorAirAttack3"}, .box = {.picture = 1, .reaction = launch}, .endPicture = 5},

    {.routine = {976, "IA_ArkelAirAttack"}, .box = {.picture = 1, .ahead = 20}, .endPicture = 4},
    {.routine = {977, "IA_ArkelAirAttack2"}, .box = {.picture = 1, .ahead = 10}, .endPicture = 4},
    {.routine = {978, "IA_ArkelAirAttack3"}, .box = {.picture = 1, .reaction = knockback}, .endPicture = 5},

    {.routine = {958, "IA_HestrelAirAttack"}, .box = {.picture = 1, .ahead = 20}, .endPicture = 4,
     .lunge = {.speed = 0.8}},
    {.routine = {959, "IA_HestrelAirAttack2"}, .box = {.picture = 2, .ahead = 25}, .endPicture = 5},
    {.routine = {960, "IA_HestrelAirAttack3"}, .box = {.picture = 2, .reaction = spike}, .endPicture = 7},

    {.routine = {993, "IA_UlremAirAttack"}, .box = {.picture = 1, .ahead = 5}, .endPicture = 4},
    {.routine = {994, "IA_UlremAirAttack2"}, .box = {.picture = 1, .ahead = 10}, .endPicture = 4},
    {.routine = {995, "IA_UlremAirAttack3"}, .box = {.picture = 2, .reaction = launch, .ahead = 30}, .endPicture = 5},

    {.routine = {1066, "IA_QuorinAirAttack"}, .box = {.picture = 1, .ahead = 5}, .endPicture = 5,
     .lunge = {.speed = 0.8}, .inCinematic = InCinematic::carriesOn},
    {.routine = {1067, "IA_QuorinAirAttack2"}, .box = {.picture = 1, .ahead = 10}, .endPicture = 4},
    {.routine = {1068, "IA_QuorinAirAttack3"}, .box = {.picture = 1, .reaction = spike, .ahead = 15}, .endPicture = 4},

    {.routine = {1010, "IA_OlvaneAirAttack"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {1011, "IA_OlvaneAirAttack2"}, .box = {.picture = 1, .ahead = 10}, .endPicture = 4},
    {.routine = {1012, "IA_OlvaneAirAttack3"}, .box = {.picture = 1, .reaction = spike}, .endPicture = 5},

    {.routine = {1027, "IA_PlomAirAttack"}, .box = {.picture = 1, .ahead = 5}, .endPicture = 4},
    {.routine = {1028, "IA_PlomAirAttack2"}, .box = {.picture = 1, .ahead = 10}, .endPicture = 4},
    {.routine = {1029, "IA_PlomAirAttack3"}, .box = {.picture = 1, .reaction = knockback}, .endPicture = 5},

    {.routine = {806, "IA_DravikTKVAirAttack"},
     .box = {.picture = 1, .sprites = {"DravikTKVHitbox6", "DravikTKV2Hitbox6"}}, .endPicture = 5, .lunge = noLunge,
     .turns = Turns::mirror},
    {.routine = {807, "IA_DravikTKVAirAttack2"},
     .box = {.picture = 1, .sprites = {"DravikTKVHitbox7", "DravikTKV2Hitbox7"}}, .endPicture = 6},
    {.routine = {808, "IA_DravikTKVAirAttack3"},
     .box = {.picture = 1, .sprites = {"DravikTKVHitbox8", "DravikTKV2Hitbox8"}}, .endPicture = 5},

    {.routine = {1107, "IA_TavloTKVAirAttack"}, .box = {.picture = 1}, .endPicture = 3, .lunge = noLunge,
     .turns = Turns::mirror},
    {.routine = {1108, "IA_TavloTKVAirAttack2"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {1109, "IA_TavloTKVAirAttack3"}, .box = {.picture = 2, .reaction = knockback}, .endPicture = 5},

    {.routine = {1044, "IA_DravikAirAttack"}, .box = {.picture = 1}, .endPicture = 4, .lunge = noLunge,
     .turns = Turns::mirror},
    {.routine = {1045, "IA_DravikAirAttack2"}, .box = {.picture = 1, .ahead = 20}, .endPicture = 4},
    {.routine = {1046, "IA_DravikAirAttack3"}, .box = {.picture = 1, .reaction = knockback}, .endPicture = 4},

    // The first hit lunges by whatever `facing` an earlier state has left.
    {.routine = {1084, "IA_PemricTeenAirAttack"}, .box = {.picture = 1}, .endPicture = 4, .turns = Turns::mirror,
     .inCinematic = InCinematic::lunges},
    {.routine = {1085, "IA_PemricTeenAirAttack2"}, .box = {.picture = 1}, .endPicture = 3},
    {.routine = {1086, "IA_PemricTeenAirAttack3"}, .box = {.picture = 1, .reaction = spike, .ahead = 10, .down = 15},
     .endPicture = 4},
});
// clang-format on

}  // namespace

// The span views the table itself, which has static storage, so references to its rows stay valid
// for the whole run. Where a row lists sprites, there is one for each form, and the number that
// ends a name picks the shape in box_sprite.cpp. Tavlo's second hit names number 9, which for most
// characters reaches below the feet; his own down attack number is 8, so his box 9 spans only -35
// to 30 in height, with 85 ahead and 40 behind. His first hit uses the first form's box in the
// second form too.
std::span<const ComputerMeleeRow> computerAirHits() {
  return rows;
}

}  // namespace moves
