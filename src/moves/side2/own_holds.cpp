/*
 * Lists the side2 specials that have a hold routine of their own, with the end and movement of
 * each.
 */
#include "moves/own_hold.h"

namespace moves {
namespace {

// clang-format off
constexpr auto rows = ownHoldTable({
    {.routine = {452, "EnemyState_TavloTKMSpecial4Hold"}, .end = 6, .push = 0.7},
    {.routine = {471, "EnemyState_PemricSpecial4Hold"}, .end = 9, .push = 0.15, .lift = 0.2},
    {.routine = {580, "EnemyState_HestrelSpecial4Hold"}, .end = 5, .push = 1},
    {.routine = {694, "EnemyState_QuorinSpecial4Hold"}, .end = 5, .push = 0.5},
    {.routine = {710, "EnemyState_PemricTeenSpecial4Hold"}, .end = 6, .push = 0.3, .lift = 0.3},
    {.routine = {734, "EnemyState_TavloTKVSpecial4Hold"}, .end = 5, .push = 0.3, .lift = 0.3},
    {.routine = {758, "EnemyState_TescanSpecial1Hold"}, .end = 4, .stopsAcross = true, .carriesSlash = true},
    {.routine = {761, "EnemyState_TescanSpecial3Hold"}, .end = 4, .carriesSlash = true},
    {.routine = {763, "EnemyState_TescanSpecial4Hold"}, .end = 7},
});
// clang-format on

}  // namespace

// Fields left out keep their defaults: the Tescan rows give no push, and .lift appears only beside
// a .push.
std::span<const OwnHoldRow> side2OwnHolds() {
  // The table has static storage, so the view stays valid for the whole run.
  return rows;
}

}  // namespace moves
