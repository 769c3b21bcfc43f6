/*
 * Supplies the fourth and fifth ground attacks of side 1's fighters, two rows for each with
 * consecutive indexes. Besides the box and its reaction, a row can set how the fighter lunges, how
 * long the opponent is pinned, where it is snapped to and when the combo is reset. The fifth
 * attack sets `comboReset` in every pair, at the end, on entry or both, whereas the fourth sets it
 * for only four fighters, and then on entry. `meleeTable` checks in the rows with their side and
 * two moves, and `side1Finishers` gives access to them.
 */
#include "moves/human_melee.h"

namespace moves {
namespace {

using core::Controller;
using enum core::Reaction;
using enum ComboReset;

// clang-format off
constexpr auto rows = meleeTable<HumanMeleeRow>(
    Controller::side1, {Move::attack4, Move::attack5}, {
    {.routine = {24, "PlayerState_TavloAttack4"},
     .box = {.picture = 1, .reaction = launch, .ahead = 30,
             .sprites = {"TavloHitbox4", "TavloHitbox4", "TavloTKMHitbox4"}}, .endPicture = 5, .lunge = noLunge,
     .pin = untilState(launch)},
    {.routine = {25, "PlayerState_TavloAttack5"},
     .box = {.picture = 2, .reaction = spike, .ahead = 30,
             .sprites = {"TavloHitbox4_5", "TavloTKRHitbox5", "TavloTKMHitbox4_5"}}, .endPicture = 5, .lunge = noLunge,
     .pin = untilState(spike), .comboReset = atEnd},

    {.routine = {75, "PlayerState_PemricAttack4"}, .box = {.picture = 2, .reaction = knockback, .ahead = 30},
     .endPicture = 3, .pin = untilState(knockback)},
    {.routine = {76, "PlayerState_PemricAttack5"}, .box = {.picture = 2, .reaction = launch, .ahead = 30, .down = 10},
     .endPicture = 4, .pin = untilState(spike), .comboReset = atEnd},

    {.routine = {365, "PlayerState_TescanAttack4"}, .box = {.picture = 2, .reaction = spike}, .endPicture = 4,
     .pin = onEntryOnly, .comboReset = onEntry},
    {.routine = {366, "PlayerState_TescanAttack5"}, .box = {.picture = 1, .reaction = launch, .ahead = 50, .down = 5},
     .endPicture = 5, .pin = untilState(launch), .snap = {.downByMirror = 15}, .comboReset = onEntryAndAtEnd},

    {.routine = {94, "PlayerState_SelmicAttack4"}, .box = {.picture = 2, .reaction = spike, .ahead = 30},
     .endPicture = 5, .pin = untilState(spike)},
    {.routine = {95, "PlayerState_SelmicAttack5"}, .box = {.picture = 1, .reaction = launch, .ahead = 30},
     .endPicture = 5, .pin = untilState(spike), .comboReset = atEnd},

    {.routine = {112, "PlayerState_GorvathAttack4"}, .box = {.picture = 1, .reaction = launch, .ahead = 30},
     .endPicture = 4, .pin = untilState(launch), .snap = {.down = -15}},
    {.routine = {113, "PlayerState_GorvathAttack5"}, .box = {.picture = 2, .reaction = knockback, .ahead = 30},
     .endPicture = 5, .pin = untilState(knockback), .snap = {.down = -15}, .comboReset = atEnd},

    {.routine = {130, "PlayerState_IthranAttack4"}, .box = {.picture = 2, .reaction = knockback, .ahead = 30},
     .endPicture = 5, .pin = untilState(knockback), .snap = {.down = -15}},
    {.routine = {131, "PlayerState_IthranAttack5"}, .box = {.picture = 1, .reaction = knockback, .ahead = 30},
     .endPicture = 4, .pin = untilState(knockback), .snap = {.down = -15}, .comboReset = atEnd},

    {.routine = {148, "PlayerState_VexaAttack4"}, .box = {.picture = 1, .reaction = launch, .ahead = 30},
     .endPicture = 4, .pin = untilState(launch), .snap = {.down = -15}},
    {.routine = {149, "PlayerState_VexaAttack5"}, .box = {.picture = 2, .reaction = knockback, .ahead = 30},
     .endPicture = 4, .pin = untilState(knockback), .snap = {.down = -15}, .comboReset = atEnd},

    // Faldor leaves the opponent free in both finishers.
    {.routine = {166, "PlayerState_FaldorAttack4"}, .box = {.picture = 2, .reaction = knockback, .ahead = 10},
     .endPicture = 5, .snap = {.down = -15}},
    {.routine = {167, "PlayerState_FaldorAttack5"}, .box = {.picture = 2, .reaction = knockback, .ahead = 15},
     .endPicture = 4, .snap = {.down = -15}, .comboReset = atEnd},

    {.routine = {203, "PlayerState_ArkelAttack4"}, .box = {.picture = 2, .reaction = launch, .ahead = 10},
     .endPicture = 5, .pin = untilState(launch), .snap = {.down = -15}},
    {.routine = {204, "PlayerState_ArkelAttack5"}, .box = {.picture = 1, .reaction = spike}, .endPicture = 4,
     .pin = untilState(knockback), .snap = {.down = -15}, .comboReset = atEnd},

    {.routine = {184, "PlayerState_HestrelAttack4"}, .box = {.picture = 1, .reaction = spike, .ahead = 10},
     .endPicture = 4, .pin = untilPose(spike), .snap = {.down = -15}},
    {.routine = {185, "PlayerState_HestrelAttack5"}, .box = {.picture = 2, .reaction = launch, .ahead = 15},
     .endPicture = 4, .pin = untilPose(launch), .snap = {.distance = 80, .down = -15}, .comboReset = atEnd},

    {.routine = {221, "PlayerState_UlremAttack4"}, .box = {.picture = 1, .reaction = spike, .ahead = 30, .down = -15},
     .endPicture = 4, .pin = untilState(spike), .snap = {.down = -15}},
    {.routine = {222, "PlayerState_UlremAttack5"}, .box = {.picture = 1, .reaction = launch}, .endPicture = 5,
     .pin = untilState(launch), .snap = {.down = -15}, .comboReset = atEnd},

    {.routine = {298, "PlayerState_QuorinAttack4"}, .box = {.picture = 1, .reaction = launch}, .endPicture = 5,
     .pin = untilState(launch), .snap = {.down = -15}},
    {.routine = {299, "PlayerState_QuorinAttack5"}, .box = {.picture = 2, .reaction = spike}, .endPicture = 5,
     .pin = untilState(spike), .snap = {.down = -15}, .comboReset = atEnd},

    {.routine = {239, "PlayerState_OlvaneAttack4"}, .box = {.picture = 1, .reaction = launch, .ahead = 40},
     .endPicture = 5, .pin = untilState(launch), .snap = {.down = -15}},
    {.routine = {240, "PlayerState_OlvaneAttack5"}, .box = {.picture = 1, .reaction = knockback}, .endPicture = 4,
     .pin = untilState(knockback), .snap = {.down = -15}, .comboReset = atEnd},

    {.routine = {257, "PlayerState_PlomAttack4"}, .box = {.picture = 1, .reaction = launch, .ahead = 40, .down = 15},
     .endPicture = 3, .pin = untilState(launch), .snap = {.down = -15}},
    {.routine = {258, "PlayerState_PlomAttack5"}, .box = {.picture = 2, .reaction = knockback}, .endPicture = 5,
     .lunge = {.speed = 0.9, .afterPicture = 2}, .pin = untilState(knockback), .snap = {.down = -15},
     .comboReset = atEnd},

    {.routine = {52, "PlayerState_DravikTKVAttack4"},
     .box = {.picture = 1, .reaction = launch, .ahead = 30, .sprites = {"DravikTKVHitbox4", "DravikTKV2Hitbox4"}},
     .endPicture = 4, .lunge = {.homes = true}, .pin = untilState(launch), .comboReset = onEntry},
    {.routine = {53, "PlayerState_DravikTKVAttack5"},
     .box = {.picture = 2, .reaction = launch, .ahead = 30, .sprites = {"DravikTKVHitbox4", "DravikTKV2Hitbox4"}},
     .endPicture = 5, .lunge = noLunge, .pin = untilState(launch), .snap = {.downByMirror = 15},
     .comboReset = onEntryAndAtEnd},

    {.routine = {341, "PlayerState_TavloTKVAttack4"}, .box = {.picture = 2, .reaction = spike}, .endPicture = 4,
     .lunge = noLunge, .snap = {.down = -10}},
    {.routine = {342, "PlayerState_TavloTKVAttack5"},
     .box = {.picture = 2, .reaction = launch, .ahead = 10, .down = 10}, .endPicture = 3, .lunge = noLunge,
     .pin = untilState(launch), .snap = {.down = -10}, .comboReset = atEnd},

    {.routine = {275, "PlayerState_DravikAttack4"}, .box = {.picture = 1, .reaction = launch, .ahead = 10},
     .endPicture = 5, .lunge = {.homes = true}, .pin = untilState(launch), .comboReset = onEntry},
    {.routine = {276, "PlayerState_DravikAttack5"},
     .box = {.picture = 2, .reaction = spike, .ahead = 30, .down = 20, .sprites = {"DravikHitbox4"}}, .endPicture = 4,
     .lunge = noLunge, .pin = untilState(spike), .snap = {.downByMirror = 15}, .comboReset = onEntry},

    {.routine = {317, "PlayerState_PemricTeenAttack4"}, .box = {.picture = 1, .reaction = knockback}, .endPicture = 4,
     .lunge = {.homes = true}, .pin = onEntryOnly, .snap = {.down = -10}, .comboReset = onEntry},
    {.routine = {318, "PlayerState_PemricTeenAttack5"}, .box = {.picture = 1, .reaction = launch}, .endPicture = 4,
     .lunge = noLunge, .pin = untilState(launch), .snap = {.downByMirror = 15}, .comboReset = onEntry},
});
// clang-format on

}  // namespace

// `rows` has internal linkage, so other source files reach it through this function. Everything in
// a row must be a constant expression, including calls such as `untilState(launch)`, because the
// table is constexpr; a helper that cannot run at compile time breaks the build. Designated
// initializers also have to follow the order in which the struct declares its fields, so `.pin`
// comes before `.snap` and `.snap` before `.comboReset`, and swapping them is an error. The two
// indexes lead into the rest of the fighter's block: for Tavlo 24 and 25 are the finishers, 26 the
// downward strike and 27 to 29 the air strikes.
std::span<const HumanMeleeRow> side1Finishers() {
  return rows;
}

}  // namespace moves
