/*
 * Builds, at compile time, the table of flying melee hits for side1 and hands it out as a
 * read-only span. meleeTable takes the controller, the three flyattack moves and one flat list of
 * rows, which stand in blocks of three, one block per fighter, in the same order as the moves.
 * Each row ties a numbered state routine to a hit box with its picture number and to an
 * endPicture, and adds only the settings in which that hit differs from the defaults. Nothing is
 * written at run time, so no setup call has to come before asking for the table.
 */
#include "moves/human_melee.h"

namespace moves {
namespace {

using core::Controller;
using enum core::Reaction;

// clang-format off
constexpr auto rows = meleeTable<HumanMeleeRow>(
    Controller::side1, {Move::flyattack, Move::flyattack2, Move::flyattack3}, {
    {.routine = {30, "PlayerState_TavloFlyAttack"},
     .box = {.picture = 2, .ahead = 20, .sprites = {"TavloHitbox5", "TavloHitbox5", "TavloTKMHitbox5"}},
     .endPicture = 5, .downSwitch = DownSwitch::never},
    {.routine = {31, "PlayerState_TavloFlyAttack2"},
     .box = {.picture = 1, .ahead = 20, .sprites = {"TavloHitbox6", "TavloHitbox6", "TavloTKMHitbox6"}},
     .endPicture = 3},
    {.routine = {32, "PlayerState_TavloFlyAttack3"},
     .box = {.picture = 3, .reaction = spike, .sprites = {"TavloHitbox11", "TavloHitbox11", "TavloTKMHitbox11"}},
     .endPicture = 4},

    {.routine = {81, "PlayerState_PemricFlyAttack"}, .box = {.picture = 1}, .endPicture = 3,
     .downSwitch = DownSwitch::never},
    {.routine = {82, "PlayerState_PemricFlyAttack2"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {83, "PlayerState_PemricFlyAttack3"}, .box = {.picture = 1, .reaction = launch}, .endPicture = 4},

    {.routine = {371, "PlayerState_TescanFlyAttack"}, .box = {.picture = 1}, .endPicture = 4,
     .downSwitch = DownSwitch::never},
    {.routine = {372, "PlayerState_TescanFlyAttack2"}, .box = {.picture = 1, .ahead = 10}, .endPicture = 3},
    {.routine = {373, "PlayerState_TescanFlyAttack3"},
     .box = {.picture = 1, .reaction = launch, .ahead = 50, .down = 5}, .endPicture = 5},

    {.routine = {100, "PlayerState_SelmicFlyAttack"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {101, "PlayerState_SelmicFlyAttack2"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {102, "PlayerState_SelmicFlyAttack3"}, .box = {.picture = 1, .reaction = launch}, .endPicture = 4},

    {.routine = {118, "PlayerState_GorvathFlyAttack"}, .box = {.picture = 3}, .endPicture = 6},
    {.routine = {119, "PlayerState_GorvathFlyAttack2"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {120, "PlayerState_GorvathFlyAttack3"}, .box = {.picture = 2, .reaction = launch}, .endPicture = 6},

    {.routine = {136, "PlayerState_IthranFlyAttack"}, .box = {.picture = 1, .ahead = 25, .down = -10}, .endPicture = 4},
    {.routine = {137, "PlayerState_IthranFlyAttack2"}, .box = {.picture = 1}, .endPicture = 5},
    {.routine = {138, "PlayerState_IthranFlyAttack3"}, .box = {.picture = 2, .reaction = knockback}, .endPicture = 5},

    {.routine = {154, "PlayerState_VexaFlyAttack"}, .box = {.picture = 1, .ahead = 15}, .endPicture = 4,
     .lunge = {.speed = 0.8}},
    {.routine = {155, "PlayerState_VexaFlyAttack2"}, .box = {.picture = 2}, .endPicture = 5},
    {.routine = {156, "PlayerState_VexaFlyAttack3"}, .box = {.picture = 1, .reaction = launch}, .endPicture = 4},

    {.routine = {172, "PlayerState_FaldorFlyAttack"}, .box = {.picture = 1, .ahead = 10}, .endPicture = 4},
    {.routine = {173, "PlayerState_FaldorFlyAttack2"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {174, "PlayerState_FaldorFlyAttack3"}, .box = {.picture = 2, .reaction = launch}, .endPicture = 4},

    {.routine = {209, "PlayerState_ArkelFlyAttack"}, .box = {.picture = 1}, .endPicture = 5},
    {.routine = {210, "PlayerState_ArkelFlyAttack2"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {211, "PlayerState_ArkelFlyAttack3"},
     .box = {.picture = 1, .reaction = launch, .ahead = 30, .down = 10}, .endPicture = 4},

    {.routine = {190, "PlayerState_HestrelFlyAttack"}, .box = {.picture = 2, .ahead = 15}, .endPicture = 5,
     .lunge = {.speed = 0.8, .rise = 0.2}},
    {.routine = {191, "PlayerState_HestrelFlyAttack2"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {192, "PlayerState_HestrelFlyAttack3"}, .box = {.picture = 2, .reaction = launch}, .endPicture = 4},

    {.routine = {227, "PlayerState_UlremFlyAttack"}, .box = {.picture = 1, .ahead = 20}, .endPicture = 4},
    {.routine = {228, "PlayerState_UlremFlyAttack2"}, .box = {.picture = 1, .ahead = 20}, .endPicture = 4,
     .lunge = {.speed = 0.8}},
    {.routine = {229, "PlayerState_UlremFlyAttack3"},
     .box = {.picture = 1, .reaction = knockback, .ahead = 10, .down = 10}, .endPicture = 4},

    {.routine = {304, "PlayerState_QuorinFlyAttack"}, .box = {.picture = 1, .ahead = 15}, .endPicture = 4},
    {.routine = {305, "PlayerState_QuorinFlyAttack2"}, .box = {.picture = 1, .ahead = 10}, .endPicture = 4,
     .lunge = {.speed = 0.8}},
    {.routine = {306, "PlayerState_QuorinFlyAttack3"}, .box = {.picture = 3, .reaction = knockback, .ahead = 10},
     .endPicture = 5},

    {.routine = {245, "PlayerState_OlvaneFlyAttack"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {246, "PlayerState_OlvaneFlyAttack2"}, .box = {.picture = 1}, .endPicture = 4, .lunge = {.speed = 0.8}},
    {.routine = {247, "PlayerState_OlvaneFlyAttack3"}, .box = {.picture = 1, .reaction = launch, .down = 10},
     .endPicture = 5},

    {.routine = {263, "PlayerState_PlomFlyAttack"}, .box = {.picture = 1, .down = 20}, .endPicture = 4},
    {.routine = {264, "PlayerState_PlomFlyAttack2"}, .box = {.picture = 1, .ahead = 5, .down = 10}, .endPicture = 4},
    {.routine = {265, "PlayerState_PlomFlyAttack3"}, .box = {.picture = 1, .reaction = spike}, .endPicture = 4},

    {.routine = {58, "PlayerState_DravikTKVFlyAttack"},
     .box = {.picture = 1, .sprites = {"DravikTKVHitbox10", "DravikTKV2Hitbox10"}}, .endPicture = 3,
     .downSwitch = DownSwitch::never},
    {.routine = {59, "PlayerState_DravikTKVFlyAttack2"},
     .box = {.picture = 1, .sprites = {"DravikTKVHitbox11", "DravikTKV2Hitbox11"}}, .endPicture = 3},
    {.routine = {60, "PlayerState_DravikTKVFlyAttack3"},
     .box = {.picture = 2, .reaction = launch, .sprites = {"DravikTKVHitbox12", "DravikTKV2Hitbox12"}},
     .endPicture = 3},

    {.routine = {347, "PlayerState_TavloTKVFlyAttack"}, .box = {.picture = 1}, .endPicture = 4,
     .downSwitch = DownSwitch::never},
    {.routine = {348, "PlayerState_TavloTKVFlyAttack2"}, .box = {.picture = 1, .ahead = 30}, .endPicture = 4},
    {.routine = {349, "PlayerState_TavloTKVFlyAttack3"}, .box = {.picture = 1, .reaction = knockback}, .endPicture = 5},

    {.routine = {281, "PlayerState_DravikFlyAttack"}, .box = {.picture = 1}, .endPicture = 4,
     .downSwitch = DownSwitch::never},
    {.routine = {282, "PlayerState_DravikFlyAttack2"},
     .box = {.picture = 1, .ahead = 10, .sprites = {"DravikHitbox11", "DravikTKRHitbox11"}}, .endPicture = 4},
    {.routine = {283, "PlayerState_DravikFlyAttack3"}, .box = {.picture = 1, .reaction = knockback}, .endPicture = 4},

    {.routine = {323, "PlayerState_PemricTeenFlyAttack"}, .box = {.picture = 1}, .endPicture = 3,
     .downSwitch = DownSwitch::never},
    {.routine = {324, "PlayerState_PemricTeenFlyAttack2"}, .box = {.picture = 1, .ahead = 20}, .endPicture = 3},
    {.routine = {325, "PlayerState_PemricTeenFlyAttack3"}, .box = {.picture = 1, .reaction = knockback},
     .endPicture = 4},
});
// clang-format on

}  // namespace

// No row names its move, so a fighter's three rows must stay together and in move order. Counting
// from zero, row 8 is routine 373, TescanFlyAttack3: 8 / 3 = 2 gives the third block and 8 % 3 = 2
// the third move, flyattack3. Only third rows name a reaction (ten launch, six knockback, two
// spike); the others take the default. Routine numbers rise by one within a block, but the blocks
// are not sorted, as Arkel's 209 to 211 stand before Hestrel's 190 to 192, so a binary search by
// number could miss rows.
std::span<const HumanMeleeRow> side1FlyingHits() {
  // The span points straight at rows, a namespace-scope constant with static storage, so it stays
  // valid for the whole run; returning a span over a plain local table would leave it dangling. A
  // field left out of a row takes its type's default, not the value of the row above. downSwitch
  // is set to never on seven opening hits, and lunge appears on five rows, of which only Hestrel's
  // adds a rise. box.picture is below endPicture in every row, by as little as one in Tavlo's
  // third hit (3 and 4). down can be negative, as in Ithran's -10.
  return rows;
}

}  // namespace moves
