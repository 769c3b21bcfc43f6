#pragma once

namespace bench {

/// Registers the benchmarks of the game in its window, in the order in which they run. `main` calls it after the
/// benchmarks of the other files have registered themselves at start-up, so that these run after them.
void registerWindowBenchmarks();

}  // namespace bench
