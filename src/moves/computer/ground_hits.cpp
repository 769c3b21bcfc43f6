/*
 * Sets the three ground hits of the computer's fighters as 54 rows, three for each of 18
 * characters, which meleeTable checks and completes while compiling. A row names its routine, the
 * picture that makes the box and the picture at which the move ends; what it leaves out comes from
 * the defaults of ComputerMeleeRow and computerRoleOf, such as the lunge, the turns and the exit.
 * bindComputerMelee turns the rows into states, whose shared run function reads its row anew in
 * every frame. The first two hits keep the default flinch, while the third causes a knockback, a
 * launch or a spike.
 */
#include "moves/computer_melee.h"

namespace moves {
namespace {

using core::Controller;
using enum core::Reaction;

// clang-format off
constexpr auto rows = meleeTable<ComputerMeleeRow>(
    Controller::computer, {Move::attack, Move::attack2, Move::attack3}, {
    // Tavlo's offsets are the wrong way round for his art: the box stands behind him.
    {.routine = {822, "IA_TavloAttack"},
     .box = {.picture = 3, .ahead = -15, .sprites = {"TavloHitbox1", "TavloTKRHitbox1", "TavloTKMHitbox1"}},
     .endPicture = 5},
    {.routine = {823, "IA_TavloAttack2"},
     .box = {.picture = 1, .sprites = {"TavloHitbox2", "TavloHitbox2", "TavloTKMHitbox2"}}, .endPicture = 3},
    {.routine = {824, "IA_TavloAttack3"},
     .box = {.picture = 1, .reaction = knockback, .sprites = {"TavloHitbox3", "TavloHitbox3", "TavloTKMHitbox3"}},
     .endPicture = 3, .pin = untilState(knockback)},

    {.routine = {849, "IA_PemricAttack"}, .box = {.picture = 1}, .endPicture = 3},
    {.routine = {850, "IA_PemricAttack2"}, .box = {.picture = 2}, .endPicture = 5},
    {.routine = {851, "IA_PemricAttack3"}, .box = {.picture = 1, .reaction = knockback}, .endPicture = 4,
     .pin = untilState(knockback)},

    {.routine = {1120, "IA_TescanAttack"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {1121, "IA_TescanAttack2"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {1122, "IA_TescanAttack3"}, .box = {.picture = 1, .reaction = knockback}, .endPicture = 4},

    {.routine = {867, "IA_SelmicAttack"}, .box = {.picture = 1}, .endPicture = 3},
    {.routine = {868, "IA_SelmicAttack2"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {869, "IA_SelmicAttack3"}, .box = {.picture = 1, .reaction = knockback}, .endPicture = 4,
     .pin = untilState(knockback)},

    {.routine = {884, "IA_GorvathAttack"}, .box = {.picture = 2}, .endPicture = 5},
    {.routine = {885, "IA_GorvathAttack2"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {886, "IA_GorvathAttack3"}, .box = {.picture = 1, .reaction = knockback}, .endPicture = 4,
     .pin = untilState(knockback)},

    {.routine = {901, "IA_IthranAttack"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {902, "IA_IthranAttack2"}, .box = {.picture = 2}, .endPicture = 5},
    {.routine = {903, "IA_IthranAttack3"}, .box = {.picture = 2, .reaction = knockback}, .endPicture = 6,
     .pin = untilState(knockback)},

    {.routine = {918, "IA_VexaAttack"}, .box = {.picture = 1}, .endPicture = 3},
    {.routine = {919, "IA_VexaAttack2"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {920, "IA_VexaAttack3"}, .box = {.picture = 1, .reaction = knockback}, .endPicture = 3,
     .pin = untilState(knockback)},

    {.routine = {935, "IA_FaldorAttack"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {936, "IA_FaldorAttack2"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {937, "IA_FaldorAttack3"}, .box = {.picture = 2, .reaction = knockback}, .endPicture = 4},

    {.routine = {970, "IA_ArkelAttack"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {971, "IA_ArkelAttack2"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {972, "IA_ArkelAttack3"}, .box = {.picture = 1, .reaction = knockback}, .endPicture = 4},

    {.routine = {952, "IA_HestrelAttack"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {953, "IA_HestrelAttack2"}, .box = {.picture = 1, .ahead = 15}, .endPicture = 4},
    {.routine = {954, "IA_HestrelAttack3"}, .box = {.picture = 1, .reaction = spike}, .endPicture = 5},

    {.routine = {987, "IA_UlremAttack"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {988, "IA_UlremAttack2"}, .box = {.picture = 1}, .endPicture = 5},
    {.routine = {989, "IA_UlremAttack3"}, .box = {.picture = 1, .reaction = launch, .ahead = 20}, .endPicture = 4},

    {.routine = {1060, "IA_QuorinAttack"}, .box = {.picture = 1, .ahead = 15}, .endPicture = 4},
    {.routine = {1061, "IA_QuorinAttack2"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {1062, "IA_QuorinAttack3"}, .box = {.picture = 1, .reaction = knockback, .ahead = 20}, .endPicture = 4},

    {.routine = {1004, "IA_OlvaneAttack"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {1005, "IA_OlvaneAttack2"}, .box = {.picture = 1}, .endPicture = 5},
    {.routine = {1006, "IA_OlvaneAttack3"}, .box = {.picture = 1, .reaction = knockback}, .endPicture = 4},

    {.routine = {1021, "IA_PlomAttack"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {1022, "IA_PlomAttack2"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {1023, "IA_PlomAttack3"}, .box = {.picture = 1, .reaction = launch, .ahead = 20, .down = 15},
     .endPicture = 4},

    {.routine = {800, "IA_DravikTKVAttack"},
     .box = {.picture = 1, .ahead = 15, .sprites = {"DravikTKVHitbox1", "DravikTKV2Hitbox1"}}, .endPicture = 4},
    {.routine = {801, "IA_DravikTKVAttack2"},
     .box = {.picture = 2, .sprites = {"DravikTKVHitbox2", "DravikTKV2Hitbox2"}}, .endPicture = 4},
    {.routine = {802, "IA_DravikTKVAttack3"},
     .box = {.picture = 1, .reaction = knockback, .sprites = {"DravikTKVHitbox3", "DravikTKV2Hitbox3"}},
     .endPicture = 6, .pin = untilState(knockback)},

    {.routine = {1101, "IA_TavloTKVAttack"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {1102, "IA_TavloTKVAttack2"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {1103, "IA_TavloTKVAttack3"}, .box = {.picture = 1, .reaction = knockback}, .endPicture = 4,
     .gathersSpeed = true},

    {.routine = {1038, "IA_DravikAttack"}, .box = {.picture = 1}, .endPicture = 3},
    {.routine = {1039, "IA_DravikAttack2"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {1040, "IA_DravikAttack3"}, .box = {.picture = 1, .reaction = knockback}, .endPicture = 4,
     .gathersSpeed = true, .pin = untilState(knockback)},

    {.routine = {1078, "IA_PemricTeenAttack"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {1079, "IA_PemricTeenAttack2"}, .box = {.picture = 1}, .endPicture = 4},
    {.routine = {1080, "IA_PemricTeenAttack3"}, .box = {.picture = 1, .reaction = knockback}, .endPicture = 3},
});
// clang-format on

}  // namespace

// The rows must stay in place, because bindMeleeTables keeps a reference to each of them in its
// state. A new character needs three rows here, or the count fails the build. The box must come at
// picture 1 or later and before endPicture: IA_IthranAttack3 makes it at 2 and ends at 6. A row
// names no sprite, one for all forms or one for each form, so IA_TavloAttack2 repeats TavloHitbox2
// for the second form. With gathersSpeed the move skips its halt, so the default lunge of 0.3 adds
// up from frame to frame.
std::span<const ComputerMeleeRow> computerGroundHits() {
  return rows;
}

}  // namespace moves
