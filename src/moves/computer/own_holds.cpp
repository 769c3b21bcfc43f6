/*
 * Lists nine own holds of the computer's fighters in a table that is built while compiling and
 * handed out as a span. A row gives its end and, where it departs from the defaults, a push and a
 * lift; the three Tescan rows set neither, and two of them carry a slash instead.
 */
#include "moves/own_hold.h"

namespace moves {
namespace {

// clang-format off
constexpr auto rows = ownHoldTable({
    {.routine = {848, "IA_TavloTKMSpecial4Hold"}, .end = 6, .push = 0.7},
    {.routine = {866, "IA_PemricSpecial4Hold"}, .end = 9, .push = 0.15, .lift = 0.2},
    {.routine = {969, "IA_HestrelSpecial4Hold"}, .end = 5, .push = 1},
    {.routine = {1077, "IA_QuorinSpecial4Hold"}, .end = 5, .push = 0.5},
    {.routine = {1092, "IA_PemricTeenSpecial4Hold"}, .end = 6, .push = 0.3, .lift = 0.2},
    {.routine = {1115, "IA_TavloTKVSpecial4Hold"}, .end = 6, .push = 0.3, .lift = 0.3},
    {.routine = {1134, "IA_TescanSpecial1Hold"}, .end = 4, .stopsAcross = true, .carriesSlash = true},
    {.routine = {1137, "IA_TescanSpecial3Hold"}, .end = 4, .carriesSlash = true},
    {.routine = {1139, "IA_TescanSpecial4Hold"}, .end = 7},
});
// clang-format on

}  // namespace

// The span stays valid for the whole run, since the rows have static storage.
std::span<const OwnHoldRow> computerOwnHolds() {
  return rows;
}

}  // namespace moves
