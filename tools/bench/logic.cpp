// The game without a window. The budget: 300,000 frames a second, as many late in a tournament as early.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "driver/driver.h"
#include "sparring.h"

namespace bench {
namespace {

void playFrames(benchmark::State& state, driver::Driver& driver, Sparring& sparring) {
  for ([[maybe_unused]] auto frame : state) {
    sparring.play();
    driver.run();
  }
  state.counters["frames"] = {1, benchmark::Counter::kIsIterationInvariantRate};
}

void headlessFight(benchmark::State& state) {
  driver::Driver driver;
  Sparring sparring(driver.game(), driver.devices());
  sparring.startMatch(0);
  playFrames(state, driver, sparring);
}
BENCHMARK(headlessFight);

void headlessTournament(benchmark::State& state) {
  driver::Driver driver;
  Sparring sparring(driver.game(), driver.devices());
  sparring.startTournament();
  // Opponents differ in cost, so the bouts that are compared all have the same one.
  std::ranges::fill(driver.game().globals().enemiesSurvival, &core::fighterKinds.back());
  for (int bout = 1; bout < state.range(0); ++bout) {
    for (int frame = 0; frame < 3600; ++frame) {
      sparring.play();
      driver.run();
    }
    do {
      sparring.win();
      driver.run();
    } while (!driver.world().roomIsNew());
  }
  playFrames(state, driver, sparring);
}
BENCHMARK(headlessTournament)->ArgName("bout")->Arg(2)->Arg(10)->Arg(18);

}  // namespace
}  // namespace bench
