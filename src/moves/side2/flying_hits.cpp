/*
 * Supplies the three-hit flying combo of side2 as a constexpr table behind a read-only accessor.
 * Rows come in threes, one group per fighter, in the order of the move list given to meleeTable.
 * The first two hits leave the box's reaction at its default, and the third names one, so the
 * strong effect comes at the end of the chain. Timing windows, lunges, pins and the down switch
 * are set only where a fighter departs from the defaults. Nothing here runs a move; the rows are
 * read through the returned span.
 */
#include "moves/human_melee.h"

namespace moves {
namespace {

using core::Controller;
using enum core::Reaction;

// clang-format off
constexpr auto rows = meleeTable<HumanMeleeRow>(
    Controller::side2, {Move::flyattack, Move::flyattack2, Move::flyattack3}, {
    {.routine = {434, "EnemyState_TavloFlyAttack"},
     .box = {.picture = 1, .sprites = {"TavloHitbox5", "TavloTKRHitbox5", "TavloTKMHitbox5"}}, .endPicture = 4,
     .downSwitch = DownSwitch::never},
    {.routine = {435, "EnemyState_TavloFlyAttack2"},
     .box = {.picture = 1, .ahead = 20, .sprites = {"TavloHitbox6", "TavloTKRHitbox6", "TavloTKMHitbox6"}},
     .endPicture = 3, .downSwitch = DownSwitch::never},
    {.routine = {436, "EnemyState_TavloFlyAttack3"},
     .box = {.picture = 3, .reaction = spike, .sprites = {"TavloHitbox11", "TavloHitbox11", "TavloTKMHitbox11"}},
     .endPicture = 4},

    {.routine = {462, "EnemyState_PemricFlyAttack"}, .box = {.picture = 1}, .endPicture = 3},
    {.routine = {463, "EnemyState_PemricFlyAttack2"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {464, "EnemyState_PemricFlyAttack3"}, .box = {.picture = 1, .reaction = launch}, .endPicture = 4,
     .pin = untilState(launch)},

    {.routine = {752, "EnemyState_TescanFlyAttack"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {753, "EnemyState_TescanFlyAttack2"}, .box = {.picture = 1, .ahead = 10}, .endPicture = 3},
    {.routine = {754, "EnemyState_TescanFlyAttack3"}, .box = {.picture = 1, .reaction = launch, .ahead = 50, .down = 5},
     .endPicture = 5},

    {.routine = {481, "EnemyState_SelmicFlyAttack"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {482, "EnemyState_SelmicFlyAttack2"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {483, "EnemyState_SelmicFlyAttack3"}, .box = {.picture = 1, .reaction = launch}, .endPicture = 4,
     .pin = untilState(launch)},

    {.routine = {499, "EnemyState_GorvathFlyAttack"}, .box = {.picture = 3}, .endPicture = 6},
    {.routine = {500, "EnemyState_GorvathFlyAttack2"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {501, "EnemyState_GorvathFlyAttack3"}, .box = {.picture = 2, .reaction = launch}, .endPicture = 6,
     .pin = untilState(launch)},

    {.routine = {517, "EnemyState_IthranFlyAttack"}, .box = {.picture = 1, .ahead = 25, .down = -10}, .endPicture = 4},
    {.routine = {518, "EnemyState_IthranFlyAttack2"}, .box = {.picture = 1}, .endPicture = 5},
    {.routine = {519, "EnemyState_IthranFlyAttack3"}, .box = {.picture = 2, .reaction = knockback}, .endPicture = 5,
     .pin = untilState(launch)},

    {.routine = {535, "EnemyState_VexaFlyAttack"}, .box = {.picture = 1, .ahead = 15}, .endPicture = 4,
     .lunge = {.speed = 0.8}},
    {.routine = {536, "EnemyState_VexaFlyAttack2"}, .box = {.picture = 2}, .endPicture = 5},
    {.routine = {537, "EnemyState_VexaFlyAttack3"}, .box = {.picture = 1, .reaction = launch}, .endPicture = 4,
     .pin = untilState(launch)},

    {.routine = {553, "EnemyState_FaldorFlyAttack"}, .box = {.picture = 1, .ahead = 10}, .endPicture = 4},
    {.routine = {554, "EnemyState_FaldorFlyAttack2"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {555, "EnemyState_FaldorFlyAttack3"}, .box = {.picture = 2, .reaction = launch}, .endPicture = 4,
     .pin = untilState(launch)},

    {.routine = {590, "EnemyState_ArkelFlyAttack"}, .box = {.picture = 1, .ahead = 10}, .endPicture = 5},
    {.routine = {591, "EnemyState_ArkelFlyAttack2"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {592, "EnemyState_ArkelFlyAttack3"}, .box = {.picture = 1, .reaction = launch, .ahead = 30},
     .endPicture = 4, .pin = untilState(launch)},

    {.routine = {571, "EnemyState_HestrelFlyAttack"}, .box = {.picture = 2, .ahead = 15}, .endPicture = 5,
     .lunge = {.speed = 0.8, .rise = 0.2}},
    {.routine = {572, "EnemyState_HestrelFlyAttack2"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {573, "EnemyState_HestrelFlyAttack3"}, .box = {.picture = 2, .reaction = launch}, .endPicture = 4,
     .pin = untilState(launch)},

    {.routine = {608, "EnemyState_UlremFlyAttack"}, .box = {.picture = 1, .ahead = 20}, .endPicture = 4},
    {.routine = {609, "EnemyState_UlremFlyAttack2"}, .box = {.picture = 1, .ahead = 20}, .endPicture = 4},
    {.routine = {610, "EnemyState_UlremFlyAttack3"},
     .box = {.picture = 1, .reaction = knockback, .ahead = 10, .down = 10}, .endPicture = 4},

    {.routine = {685, "EnemyState_QuorinFlyAttack"}, .box = {.picture = 1, .ahead = 15}, .endPicture = 4},
    {.routine = {686, "EnemyState_QuorinFlyAttack2"}, .box = {.picture = 1, .ahead = 10}, .endPicture = 4,
     .lunge = {.speed = 0.8}},
    {.routine = {687, "EnemyState_QuorinFlyAttack3"},
     .box = {.picture = 3, .reaction = knockback, .ahead = 10, .down = 10}, .endPicture = 5},

    {.routine = {626, "EnemyState_OlvaneFlyAttack"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {627, "EnemyState_OlvaneFlyAttack2"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {628, "EnemyState_OlvaneFlyAttack3"}, .box = {.picture = 1, .reaction = launch, .down = 10},
     .endPicture = 5},

    {.routine = {644, "EnemyState_PlomFlyAttack"}, .box = {.picture = 1, .down = 20}, .endPicture = 4},
    {.routine = {645, "EnemyState_PlomFlyAttack2"}, .box = {.picture = 1, .ahead = 5, .down = 10}, .endPicture = 4},
    {.routine = {646, "EnemyState_PlomFlyAttack3"}, .box = {.picture = 1, .reaction = spike}, .endPicture = 4},

    {.routine = {411, "EnemyState_DravikTKVFlyAttack"},
     .box = {.picture = 1, .sprites = {"DravikTKVHitbox10", "DravikTKV2Hitbox10"}}, .endPicture = 3, .window = 10,
     .downSwitch = DownSwitch::never},
    {.routine = {412, "EnemyState_DravikTKVFlyAttack2"},
     .box = {.picture = 1, .sprites = {"DravikTKVHitbox11", "DravikTKV2Hitbox11"}}, .endPicture = 3,
     .downSwitch = DownSwitch::never},
    {.routine = {413, "EnemyState_DravikTKVFlyAttack3"},
     .box = {.picture = 2, .reaction = launch, .sprites = {"DravikTKVHitbox12", "DravikTKV2Hitbox12"}}, .endPicture = 3,
     .window = 20, .pin = untilState(launch)},

    {.routine = {728, "EnemyState_TavloTKVFlyAttack"}, .box = {.picture = 1}, .endPicture = 4, .window = 10,
     .downSwitch = DownSwitch::never},
    {.routine = {729, "EnemyState_TavloTKVFlyAttack2"}, .box = {.picture = 1, .ahead = 30}, .endPicture = 4,
     .downSwitch = DownSwitch::never},
    {.routine = {730, "EnemyState_TavloTKVFlyAttack3"}, .box = {.picture = 1, .reaction = knockback}, .endPicture = 5,
     .window = 20},

    {.routine = {662, "EnemyState_DravikFlyAttack"}, .box = {.picture = 1}, .endPicture = 4, .window = 10,
     .downSwitch = DownSwitch::never},
    {.routine = {663, "EnemyState_DravikFlyAttack2"},
     .box = {.picture = 1, .ahead = 10, .sprites = {"DravikHitbox11", "DravikTKRHitbox11"}}, .endPicture = 4,
     .downSwitch = DownSwitch::never},
    {.routine = {664, "EnemyState_DravikFlyAttack3"}, .box = {.picture = 1, .reaction = knockback}, .endPicture = 4,
     .window = 20},

    {.routine = {704, "EnemyState_PemricTeenFlyAttack"}, .box = {.picture = 1}, .endPicture = 3},
    {.routine = {705, "EnemyState_PemricTeenFlyAttack2"}, .box = {.picture = 1, .ahead = 20}, .endPicture = 3},
    {.routine = {706, "EnemyState_PemricTeenFlyAttack3"}, .box = {.picture = 1, .reaction = knockback}, .endPicture = 4,
     .pin = untilState(launch)},
});
// clang-format on

}  // namespace

std::span<const HumanMeleeRow> side2FlyingHits() {
  // Windows are uneven inside a group: DravikTKV, TavloTKV and Dravik give 10 to the first hit,
  // nothing to the second and 20 to the third, so don't copy one value down the group. Box offsets
  // may be negative, as with IthranFlyAttack, which has .ahead 25 and .down -10. A lunge can set
  // .speed alone, as Vexa's first hit does with 0.8, or .rise as well, as Hestrel's does with 0.2.
  // Lists in .sprites go by position, so TavloHitbox11 is repeated to keep the TKM name in third
  // place. The span refers to static storage and never dangles.
  return rows;
}

}  // namespace moves
