/*
 * Holds the two closing attacks of the side2 combo, attack4 and attack5, as one constexpr table
 * with a read-only accessor. Rows come in pairs, one pair per fighter, in the order of the move
 * list given to meleeTable. Besides the hit box, a row can say how long the opponent is pinned,
 * how positions are snapped and when the combo is reset. These choices are independent fields, so
 * two fighters with the same reaction may still differ in all of them. The file only supplies
 * data; nothing here runs a move.
 */
#include "moves/human_melee.h"

namespace moves {
namespace {

using core::Controller;
using enum core::Reaction;
using enum ComboReset;

// clang-format off
constexpr auto rows = meleeTable<HumanMeleeRow>(
    Controller::side2, {Move::attack4, Move::attack5}, {
    {.routine = {428, "EnemyState_TavloAttack4"},
     .box = {.picture = 1, .reaction = launch, .ahead = 30,
             .sprites = {"TavloHitbox4", "TavloHitbox4", "TavloTKMHitbox4"}}, .endPicture = 5,
     .pin = untilState(launch)},
    {.routine = {429, "EnemyState_TavloAttack5"},
     .box = {.picture = 2, .reaction = spike, .ahead = 15, .down = 10,
             .sprites = {"TavloHitbox4_5", "TavloTKRHitbox5", "TavloTKMHitbox4_5"}}, .endPicture = 5,
     .pin = untilState(spike), .followsByMirror = 15, .comboReset = atEnd},

    {.routine = {456, "EnemyState_PemricAttack4"}, .box = {.picture = 1, .reaction = knockback, .ahead = 30},
     .endPicture = 3, .pin = untilState(knockback), .comboReset = onEntry},
    {.routine = {457, "EnemyState_PemricAttack5"}, .box = {.picture = 2, .reaction = launch, .ahead = 30, .down = 10},
     .endPicture = 4, .pin = untilState(spike), .comboReset = onEntryAndAtEnd},

    {.routine = {746, "EnemyState_TescanAttack4"}, .box = {.picture = 2, .reaction = spike}, .endPicture = 4,
     .pin = onEntryOnly, .comboReset = onEntry},
    {.routine = {747, "EnemyState_TescanAttack5"}, .box = {.picture = 1, .reaction = launch, .ahead = 50, .down = 5},
     .endPicture = 5, .pin = untilState(launch), .comboReset = onEntryAndAtEnd},

    {.routine = {475, "EnemyState_SelmicAttack4"},
     .box = {.picture = 2, .reaction = launch, .ahead = 30, .sprites = {"GorvathHitbox4"}}, .endPicture = 5,
     .pin = untilState(launch), .comboReset = onEntry},
    {.routine = {476, "EnemyState_SelmicAttack5"},
     .box = {.picture = 2, .reaction = knockback, .ahead = 30, .sprites = {"GorvathHitbox5"}}, .endPicture = 5,
     .pin = untilState(knockback), .comboReset = onEntryAndAtEnd},

    {.routine = {493, "EnemyState_GorvathAttack4"},
     .box = {.picture = 1, .reaction = launch, .ahead = 30, .sprites = {"SelmicHitbox4"}}, .endPicture = 5,
     .pin = untilState(launch), .snap = {.down = -15}, .comboReset = onEntry},
    {.routine = {494, "EnemyState_GorvathAttack5"}, .box = {.picture = 1, .reaction = knockback, .ahead = 30},
     .endPicture = 5, .pin = untilState(knockback), .snap = {.down = -15}, .comboReset = onEntryAndAtEnd},

    {.routine = {511, "EnemyState_IthranAttack4"}, .box = {.picture = 2, .reaction = knockback, .ahead = 30},
     .endPicture = 5, .pin = untilState(knockback), .snap = {.down = -15}, .comboReset = onEntry},
    {.routine = {512, "EnemyState_IthranAttack5"}, .box = {.picture = 1, .reaction = knockback, .ahead = 30},
     .endPicture = 4, .pin = untilState(knockback), .snap = {.down = -15}, .comboReset = onEntryAndAtEnd},

    {.routine = {529, "EnemyState_VexaAttack4"}, .box = {.picture = 1, .reaction = launch, .ahead = 30},
     .endPicture = 4, .pin = untilState(launch), .snap = {.down = -15}, .comboReset = onEntry},
    {.routine = {530, "EnemyState_VexaAttack5"}, .box = {.picture = 2, .reaction = knockback, .ahead = 30},
     .endPicture = 4, .pin = untilState(knockback), .snap = {.down = -15}, .comboReset = onEntryAndAtEnd},

    // Faldor leaves the opponent free in both finishers.
    {.routine = {547, "EnemyState_FaldorAttack4"}, .box = {.picture = 2, .reaction = knockback, .ahead = 10},
     .endPicture = 5, .snap = {.down = -15}, .comboReset = onEntry},
    {.routine = {548, "EnemyState_FaldorAttack5"}, .box = {.picture = 2, .reaction = knockback, .ahead = 15},
     .endPicture = 5, .snap = {.down = -15}, .comboReset = onEntryAndAtEnd},

    {.routine = {584, "EnemyState_ArkelAttack4"}, .box = {.picture = 2, .reaction = launch, .ahead = 10},
     .endPicture = 5, .pin = untilPose(launch), .snap = {.down = -15}, .comboReset = onEntry},
    {.routine = {585, "EnemyState_ArkelAttack5"}, .box = {.picture = 1, .reaction = spike}, .endPicture = 4,
     .pin = untilPose(spike), .snap = {.down = -15}, .comboReset = onEntryAndAtEnd},

    {.routine = {565, "EnemyState_HestrelAttack4"}, .box = {.picture = 1, .reaction = spike, .ahead = 10},
     .endPicture = 4, .pin = untilPose(spike), .snap = {.down = -15}, .comboReset = onEntry},
    {.routine = {566, "EnemyState_HestrelAttack5"}, .box = {.picture = 2, .reaction = launch, .ahead = 15},
     .endPicture = 4, .pin = untilPose(launch), .snap = {.down = -15}, .comboReset = onEntryAndAtEnd},

    {.routine = {602, "EnemyState_UlremAttack4"}, .box = {.picture = 1, .reaction = spike, .ahead = 30},
     .endPicture = 4, .pin = untilPose(spike), .snap = {.down = -15}, .comboReset = onEntry},
    {.routine = {603, "EnemyState_UlremAttack5"}, .box = {.picture = 1, .reaction = launch}, .endPicture = 5,
     .pin = untilPose(launch), .snap = {.down = -15}, .comboReset = onEntryAndAtEnd},

    {.routine = {679, "EnemyState_QuorinAttack4"}, .box = {.picture = 1, .reaction = launch}, .endPicture = 5,
     .pin = untilPose(launch), .snap = {.down = -15}, .comboReset = onEntry},
    {.routine = {680, "EnemyState_QuorinAttack5"}, .box = {.picture = 2, .reaction = spike}, .endPicture = 5,
     .pin = untilPose(spike), .snap = {.down = -15}, .comboReset = onEntryAndAtEnd},

    {.routine = {620, "EnemyState_OlvaneAttack4"}, .box = {.picture = 1, .reaction = launch, .ahead = 40},
     .endPicture = 5, .pin = untilPose(launch), .snap = {.down = -15}, .comboReset = onEntry},
    {.routine = {621, "EnemyState_OlvaneAttack5"}, .box = {.picture = 1, .reaction = knockback}, .endPicture = 4,
     .pin = untilPose(knockback), .snap = {.down = -15}, .comboReset = onEntryAndAtEnd},

    {.routine = {638, "EnemyState_PlomAttack4"}, .box = {.picture = 1, .reaction = launch, .ahead = 40, .down = 15},
     .endPicture = 3, .pin = untilPose(spike), .snap = {.down = -15}, .comboReset = onEntry},
    {.routine = {639, "EnemyState_PlomAttack5"}, .box = {.picture = 2, .reaction = knockback}, .endPicture = 5,
     .lunge = {.afterPicture = 2}, .pin = untilPose(knockback), .snap = {.down = -15}, .comboReset = onEntryAndAtEnd},

    {.routine = {405, "EnemyState_DravikTKVAttack4"},
     .box = {.picture = 1, .reaction = launch, .ahead = 30, .sprites = {"DravikTKVHitbox4", "DravikTKV2Hitbox4"}},
     .endPicture = 4, .pin = untilState(launch), .comboReset = onEntry},
    {.routine = {406, "EnemyState_DravikTKVAttack5"},
     .box = {.picture = 2, .reaction = launch, .ahead = 30, .sprites = {"DravikTKVHitbox4", "DravikTKV2Hitbox4"}},
     .endPicture = 5, .pin = untilState(launch), .snap = {.downByMirror = 15}, .comboReset = onEntryAndAtEnd},

    {.routine = {722, "EnemyState_TavloTKVAttack4"}, .box = {.picture = 1, .reaction = spike}, .endPicture = 4,
     .comboReset = onEntry},
    {.routine = {723, "EnemyState_TavloTKVAttack5"},
     .box = {.picture = 2, .reaction = launch, .ahead = 10, .down = 10, .sprites = {"TavloTKVHitbox4"}},
     .endPicture = 3, .pin = untilState(launch), .snap = {.downByMirror = 15}, .comboReset = onEntry},

    {.routine = {656, "EnemyState_DravikAttack4"}, .box = {.picture = 1, .reaction = launch, .ahead = 10},
     .endPicture = 5, .pin = untilState(launch), .comboReset = onEntry},
    {.routine = {657, "EnemyState_DravikAttack5"},
     .box = {.picture = 2, .reaction = spike, .ahead = 30, .down = 20, .sprites = {"DravikHitbox4"}}, .endPicture = 4,
     .pin = untilState(spike), .snap = {.downByMirror = 15}, .comboReset = onEntry},

    {.routine = {698, "EnemyState_PemricTeenAttack4"}, .box = {.picture = 1, .reaction = knockback}, .endPicture = 4,
     .pin = onEntryOnly, .snap = {.down = -10}, .comboReset = onEntry},
    {.routine = {699, "EnemyState_PemricTeenAttack5"}, .box = {.picture = 1, .reaction = launch}, .endPicture = 4,
     .pin = untilState(launch), .snap = {.down = -10}, .comboReset = onEntryAndAtEnd},
});
// clang-format on

}  // namespace

// No row names its Move, so only the move list and the routine tell attack4 from attack5; keep
// each pair together and in that order. The ids of a pair are consecutive, as in 428 and 429 for
// Tavlo, but the table as a whole isn't sorted by id: Arkel's 584 stands before Hestrel's 565. The
// combo is mostly reset on entry for attack4, and both on entry and at the end for attack5. Tavlo
// departs from this, with no reset given for attack4 and atEnd alone for attack5, while
// TavloTKVAttack5 and DravikAttack5 reset on entry only.
std::span<const HumanMeleeRow> side2Finishers() {
  // Designated initializers must follow the order in which the struct declares its members, so a
  // new field has to go in at its place: .lunge before .pin, .pin before .snap, .snap before
  // .comboReset. Pins come in two conditional kinds, untilState and untilPose, and both take a
  // reaction; the pose kind is used from Arkel to Plom. A row without .pin, such as
  // TavloTKVAttack4, takes the default. Sprite names need not carry the attack's number: both
  // DravikTKV finishers name the same Hitbox4 pair. The returned span points into static storage
  // and stays valid for the whole run.
  return rows;
}

}  // namespace moves
