/*
 * Supplies the downward strike of each side 1 fighter, one row apiece, and every one of them has
 * the reaction `spike`. What varies is the timing, the placing of the box and a few exceptions to
 * the defaults: eight rows set `window` to 35, four end through `EndsIn::eitherByFooting`, and
 * those of Tavlo and TavloTKV set `queues` to null. A field that a row leaves out takes the
 * default of its struct, so changing a default there also changes the rows here that stay silent
 * about it. `meleeTable` receives the side and the single move, and `side1DownAttacks` returns the
 * result.
 */
#include "moves/human_melee.h"

namespace moves {
namespace {

using core::Controller;
using enum core::Reaction;

// clang-format off
constexpr auto rows = meleeTable<HumanMeleeRow>(
    Controller::side1, {Move::attackdown}, {
    {.routine = {26, "PlayerState_TavloAttackDown"},
     .box = {.picture = 2, .reaction = spike, .ahead = 20,
             .sprites = {"TavloHitbox8", "TavloHitbox8", "TavloTKMHitbox8"}}, .endPicture = 5, .queues = nullptr},
    {.routine = {77, "PlayerState_PemricAttackDown"}, .box = {.picture = 1, .reaction = spike}, .endPicture = 4},
    {.routine = {367, "PlayerState_TescanAttackDown"}, .box = {.picture = 2, .reaction = spike}, .endPicture = 4,
     .endsIn = EndsIn::eitherByFooting},
    {.routine = {96, "PlayerState_SelmicAttackDown"}, .box = {.picture = 2, .reaction = spike}, .endPicture = 4},
    {.routine = {114, "PlayerState_GorvathAttackDown"}, .box = {.picture = 3, .reaction = spike}, .endPicture = 5},
    {.routine = {132, "PlayerState_IthranAttackDown"}, .box = {.picture = 3, .reaction = spike}, .endPicture = 6},
    {.routine = {150, "PlayerState_VexaAttackDown"}, .box = {.picture = 3, .reaction = spike}, .endPicture = 5,
     .window = 35},
    {.routine = {168, "PlayerState_FaldorAttackDown"}, .box = {.picture = 1, .reaction = spike}, .endPicture = 4,
     .window = 35},
    {.routine = {205, "PlayerState_ArkelAttackDown"}, .box = {.picture = 1, .reaction = spike, .ahead = 20},
     .endPicture = 4, .window = 35},
    {.routine = {186, "PlayerState_HestrelAttackDown"}, .box = {.picture = 2, .reaction = spike}, .endPicture = 5,
     .window = 35},
    {.routine = {223, "PlayerState_UlremAttackDown"},
     .box = {.picture = 2, .reaction = spike, .ahead = 30, .down = -10}, .endPicture = 4, .window = 35},
    {.routine = {300, "PlayerState_QuorinAttackDown"}, .box = {.picture = 1, .reaction = spike}, .endPicture = 4,
     .window = 35},
    {.routine = {241, "PlayerState_OlvaneAttackDown"},
     .box = {.picture = 1, .reaction = spike, .ahead = 30, .down = 15}, .endPicture = 4, .window = 35},
    {.routine = {259, "PlayerState_PlomAttackDown"}, .box = {.picture = 1, .reaction = spike}, .endPicture = 4,
     .window = 35},
    {.routine = {54, "PlayerState_DravikTKVAttackDown"},
     .box = {.picture = 2, .reaction = spike, .sprites = {"DravikTKVHitbox9", "DravikTKV2Hitbox9"}}, .endPicture = 5,
     .endsIn = EndsIn::eitherByFooting},
    {.routine = {343, "PlayerState_TavloTKVAttackDown"}, .box = {.picture = 3, .reaction = spike}, .endPicture = 4,
     .queues = nullptr},
    {.routine = {277, "PlayerState_DravikAttackDown"},
     .box = {.picture = 2, .reaction = spike, .ahead = 20, .down = 10}, .endPicture = 5,
     .endsIn = EndsIn::eitherByFooting},
    {.routine = {319, "PlayerState_PemricTeenAttackDown"},
     .box = {.picture = 1, .reaction = spike, .sprites = {"PemricteenHitbox9", "PemricteenTKRHitbox9"}},
     .endPicture = 3, .endsIn = EndsIn::eitherByFooting},
});
// clang-format on

}  // namespace

// Each index here sits directly between the fighter's second finisher and its first air strike:
// Tavlo has 25, 26 and 27, Ulrem 222, 223 and 224. There is thus no free number beside a row, and
// moving one means choosing an index that no other table uses, since the registry compares the
// rows of different tables when it is built. The name has to change with the move as well, because
// `AttackDown` at its end is what selects `Move::attackdown` and with it the field of the move
// table. No row passes `unlisted`, so `listed` stays true for all of them.
std::span<const HumanMeleeRow> side1DownAttacks() {
  return rows;
}

}  // namespace moves
