/*
 * Lists the computer's three flying hits for eighteen characters and returns them as a read-only
 * view. The rows stand in groups of three, in the order flyattack, flyattack2, flyattack3 that is
 * also given to meleeTable. The first two hits of a group name no reaction and so keep the default
 * of the box, while the third names launch, knockback or spike. A row may also name the exit table
 * by which the computer goes on afterwards. The data is built at compile time and only read from
 * then on.
 */
#include "moves/computer_melee.h"

namespace moves {
namespace {

using core::Controller;
using enum core::Reaction;

// clang-format off
constexpr auto rows = meleeTable<ComputerMeleeRow>(
    Controller::computer, {Move::flyattack, Move::flyattack2, Move::flyattack3}, {
    // Tavlo's offsets are the wrong way round for his art: the boxes stand behind him.
    {.routine = {831, "IA_TavloFlyAttack"},
     .box = {.picture = 1, .ahead = -25, .sprites = {"TavloHitbox5", "TavloTKRHitbox5", "TavloTKMHitbox5"}},
     .endPicture = 4},
    {.routine = {832, "IA_TavloFlyAttack2"},
     .box = {.picture = 1, .ahead = -25, .sprites = {"TavloHitbox6", "TavloTKRHitbox6", "TavloTKMHitbox6"}},
     .endPicture = 3},
    {.routine = {833, "IA_TavloFlyAttack3"},
     .box = {.picture = 3, .reaction = launch, .sprites = {"TavloHitbox11", "TavloHitbox11", "TavloTKMHitbox11"}},
     .endPicture = 4, .exit = Exit::flyingHit3Ranged},

    {.routine = {858, "IA_PemricFlyAttack"}, .box = {.picture = 1, .ahead = 25}, .endPicture = 3},
    {.routine = {859, "IA_PemricFlyAttack2"}, .box = {.picture = 1, .ahead = 25}, .endPicture = 4},
    {.routine = {860, "IA_PemricFlyAttack3"}, .box = {.picture = 1, .reaction = launch}, .endPicture = 4},

    {.routine = {1129, "IA_TescanFlyAttack"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {1130, "IA_TescanFlyAttack2"}, .box = {.picture = 1, .ahead = 10}, .endPicture = 3},
    {.routine = {1131, "IA_TescanFlyAttack3"}, .box = {.picture = 1, .reaction = launch, .ahead = 50, .down = 5},
     .endPicture = 5},

    {.routine = {876, "IA_SelmicFlyAttack"}, .box = {.picture = 1, .ahead = 25}, .endPicture = 4},
    {.routine = {877, "IA_SelmicFlyAttack2"}, .box = {.picture = 1, .ahead = 25}, .endPicture = 4},
    {.routine = {878, "IA_SelmicFlyAttack3"}, .box = {.picture = 1, .reaction = launch}, .endPicture = 4},

    {.routine = {893, "IA_GorvathFlyAttack"}, .box = {.picture = 3}, .endPicture = 6},
    {.routine = {894, "IA_GorvathFlyAttack2"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {895, "IA_GorvathFlyAttack3"}, .box = {.picture = 2, .reaction = launch}, .endPicture = 6},

    {.routine = {910, "IA_IthranFlyAttack"}, .box = {.picture = 1, .ahead = 25, .down = -10}, .endPicture = 4},
    {.routine = {911, "IA_IthranFlyAttack2"}, .box = {.picture = 1}, .endPicture = 5},
    {.routine = {912, "IA_IthranFlyAttack3"}, .box = {.picture = 2, .reaction = knockback}, .endPicture = 5},

    {.routine = {927, "IA_VexaFlyAttack"}, .box = {.picture = 1, .ahead = 15}, .endPicture = 4,
     .lunge = {.speed = 0.8}},
    {.routine = {928, "IA_VexaFlyAttack2"}, .box = {.picture = 2}, .endPicture = 5},
    {.routine = {929, "IA_VexaFlyAttack3"}, .box = {.picture = 1, .reaction = launch}, .endPicture = 4},

    {.routine = {944, "IA_FaldorFlyAttack"}, .box = {.picture = 1, .ahead = 10}, .endPicture = 4},
    {.routine = {945, "IA_FaldorFlyAttack2"}, .box = {.picture = 2}, .endPicture = 5},
    {.routine = {946, "IA_FaldorFlyAttack3"}, .box = {.picture = 2, .reaction = launch}, .endPicture = 4},

    {.routine = {979, "IA_ArkelFlyAttack"}, .box = {.picture = 1, .ahead = 10}, .endPicture = 5},
    {.routine = {980, "IA_ArkelFlyAttack2"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {981, "IA_ArkelFlyAttack3"}, .box = {.picture = 1, .reaction = launch, .ahead = 30}, .endPicture = 4},

    {.routine = {961, "IA_HestrelFlyAttack"}, .box = {.picture = 2, .ahead = 15}, .endPicture = 5,
     .lunge = {.speed = 0.8, .rise = 0.2}},
    {.routine = {962, "IA_HestrelFlyAttack2"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {963, "IA_HestrelFlyAttack3"}, .box = {.picture = 2, .reaction = launch}, .endPicture = 4},

    {.routine = {996, "IA_UlremFlyAttack"}, .box = {.picture = 1, .ahead = 20}, .endPicture = 4},
    {.routine = {997, "IA_UlremFlyAttack2"}, .box = {.picture = 1, .ahead = 20}, .endPicture = 4},
    {.routine = {998, "IA_UlremFlyAttack3"}, .box = {.picture = 1, .reaction = knockback, .ahead = 10, .down = 10},
     .endPicture = 4},

    {.routine = {1069, "IA_QuorinFlyAttack"}, .box = {.picture = 1, .ahead = 15}, .endPicture = 4},
    {.routine = {1070, "IA_QuorinFlyAttack2"}, .box = {.picture = 1, .ahead = 10}, .endPicture = 4,
     .lunge = {.speed = 0.8}},
    {.routine = {1071, "IA_QuorinFlyAttack3"}, .box = {.picture = 3, .reaction = knockback, .ahead = 10, .down = 10},
     .endPicture = 5},

    {.routine = {1013, "IA_OlvaneFlyAttack"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {1014, "IA_OlvaneFlyAttack2"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {1015, "IA_OlvaneFlyAttack3"}, .box = {.picture = 1, .reaction = launch, .down = 10}, .endPicture = 5},

    {.routine = {1030, "IA_PlomFlyAttack"}, .box = {.picture = 1, .down = 20}, .endPicture = 4},
    {.routine = {1031, "IA_PlomFlyAttack2"}, .box = {.picture = 1, .ahead = 5, .down = 10}, .endPicture = 4},
    {.routine = {1032, "IA_PlomFlyAttack3"}, .box = {.picture = 1, .reaction = spike}, .endPicture = 4},

    {.routine = {809, "IA_DravikTKVFlyAttack"},
     .box = {.picture = 1, .ahead = 25, .sprites = {"DravikTKVHitbox10", "DravikTKV2Hitbox10"}}, .endPicture = 4},
    {.routine = {810, "IA_DravikTKVFlyAttack2"},
     .box = {.picture = 1, .ahead = 25, .sprites = {"DravikTKVHitbox11", "DravikTKV2Hitbox11"}}, .endPicture = 7},
    {.routine = {811, "IA_DravikTKVFlyAttack3"},
     .box = {.picture = 2, .reaction = launch, .sprites = {"DravikTKVHitbox12", "DravikTKV2Hitbox12"}}, .endPicture = 7,
     .exit = Exit::flyingHit3Ranged},

    {.routine = {1110, "IA_TavloTKVFlyAttack"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {1111, "IA_TavloTKVFlyAttack2"}, .box = {.picture = 1, .ahead = 30}, .endPicture = 4},
    {.routine = {1112, "IA_TavloTKVFlyAttack3"}, .box = {.picture = 1, .reaction = knockback}, .endPicture = 5,
     .exit = Exit::flyingHit3Ranged},

    {.routine = {1047, "IA_DravikFlyAttack"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {1048, "IA_DravikFlyAttack2"},
     .box = {.picture = 1, .ahead = 10, .sprites = {"DravikHitbox11", "DravikTKRHitbox11"}}, .endPicture = 4},
    {.routine = {1049, "IA_DravikFlyAttack3"}, .box = {.picture = 1, .reaction = knockback}, .endPicture = 4,
     .exit = Exit::flyingHit3Ranged},

    {.routine = {1087, "IA_PemricTeenFlyAttack"}, .box = {.picture = 1}, .endPicture = 3},
    {.routine = {1088, "IA_PemricTeenFlyAttack2"}, .box = {.picture = 1, .ahead = 20}, .endPicture = 3},
    {.routine = {1089, "IA_PemricTeenFlyAttack3"}, .box = {.picture = 1, .reaction = knockback}, .endPicture = 4,
     .exit = Exit::flyingHit3Ranged},
});
// clang-format on

}  // namespace

// Five rows, all of them third hits, replace the default exit with flyingHit3Ranged: those of
// Tavlo, DravikTKV, TavloTKV, Dravik and PemricTeen. The choice shows when the opponent has got
// far away and the fighter has 100 ki or more: that table then picks special2 or volley, while
// flyingHit3 just flies after the opponent. A lunge is set in three rows only, each with speed
// 0.8, and IA_HestrelFlyAttack adds a rise of 0.2. In every row the box comes at an earlier
// picture than endPicture, as with 3 and 6 for IA_GorvathFlyAttack.
std::span<const ComputerMeleeRow> computerFlyingHits() {
  // Gives a view of all 54 rows, 18 characters with three hits each, and copies none of them. The
  // table lives as long as the program, so the span can be kept. When adding a character, insert
  // all three hits together and in order, because a row shows which hit it is only by its place
  // and the name of its routine. Numbers within a group are consecutive, for example 858, 859 and
  // 860 for Pemric, but the groups themselves are not sorted by number, so a search must not
  // assume that.
  return rows;
}

}  // namespace moves
