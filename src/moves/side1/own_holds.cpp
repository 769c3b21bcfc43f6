/*
 * Lists side1's hold states in a compile-time table, each with its end number and the push, lift,
 * slash or facing settings that differ from the defaults.
 */
#include "moves/own_hold.h"

namespace moves {
namespace {

// clang-format off
constexpr auto rows = ownHoldTable({
    {.routine = {48, "PlayerState_TavloTKMSpecial4Hold"}, .end = 6, .push = 0.7},
    {.routine = {90, "PlayerState_PemricSpecial4Hold"}, .end = 9, .push = 0.15, .lift = 0.2},
    {.routine = {199, "PlayerState_HestrelSpecial4Hold"}, .end = 5, .push = 1},
    {.routine = {313, "PlayerState_QuorinSpecial4Hold"}, .end = 5, .push = 0.5},
    {.routine = {329, "PlayerState_PemricTeenSpecial4Hold"}, .end = 6, .push = 0.3, .lift = 0.3},
    {.routine = {353, "PlayerState_TavloTKVSpecial4Hold"}, .end = 5, .push = 0.3, .lift = 0.3},
    {.routine = {377, "PlayerState_TescanSpecial1Hold"}, .end = 4, .stopsAcross = true, .carriesSlash = true,
     .setsFacing = false},
    {.routine = {380, "PlayerState_TescanSpecial3Hold"}, .end = 4, .carriesSlash = true, .setsFacing = false},
    {.routine = {382, "PlayerState_TescanSpecial4Hold"}, .end = 7, .setsFacing = false},
});
// clang-format on

}  // namespace

// Tescan's three rows give no push and turn setsFacing off, while the other six set a push between
// 0.15 and 1. Fields left out take the row type's defaults.
std::span<const OwnHoldRow> side1OwnHolds() {
  return rows;
}

}  // namespace moves
