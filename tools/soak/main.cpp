// soak [RUNS [SEED]] plays at random and checks every frame. Each 720 runs are every single match, every local-versus
// match and 72 wanders through the menus, in an order that the seed decides.

#include <atomic>
#include <iostream>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>

#include "driver/driver.h"
#include "driver/words.h"
#include "moves/move_states.h"
#include "run.h"

namespace {

using core::Controller;

constexpr int wandersPerPass = 72;

std::vector<soak::Plan> onePass() {
  std::vector<soak::Plan> pass(wandersPerPass);
  for (const core::FighterKind& side1 : core::fighterKinds) {
    for (const core::FighterKind& side2 : core::fighterKinds) {
      if (side1.controller == Controller::side1 && side2.controller != Controller::side1) {
        pass.push_back({0, &side1, &side2});
      }
    }
  }
  return pass;
}

std::vector<soak::Plan> makePlans(std::size_t runs, std::uint64_t seed) {
  engine::Random random(engine::seedsFrom(seed));
  std::vector<soak::Plan> pass = onePass();
  random.shuffle(pass);
  std::vector<soak::Plan> plans;
  for (std::size_t run = 0; run < runs; ++run) {
    plans.push_back(pass[run % pass.size()]);
    plans.back().seed = random.integer(1, std::numeric_limits<int>::max());
  }
  return plans;
}

struct Tally {
  long long frames = 0;
  int failures = 0;
  soak::StateSet statesSeen;

  void add(const soak::Plan& plan, const soak::Outcome& outcome) {
    frames += outcome.frames;
    statesSeen |= outcome.statesSeen;
    if (outcome.failure.empty()) return;
    std::cout << "# FAILED with seed " << plan.seed << " in frame " << outcome.frames << ": " << outcome.failure
              << '\n';
    if (++failures == 1) std::cout << outcome.script;
  }
};

Tally runAll(const std::vector<soak::Plan>& plans) {
  Tally tally;
  std::mutex tallyMutex;
  std::atomic<std::size_t> next = 0;
  std::vector<std::jthread> workers(std::max(std::thread::hardware_concurrency(), 1U));
  for (std::jthread& worker : workers) {
    worker = std::jthread([&] {
      for (std::size_t index = next++; index < plans.size(); index = next++) {
        const soak::Outcome outcome = soak::run(plans[index]);
        const std::scoped_lock lock(tallyMutex);
        tally.add(plans[index], outcome);
      }
    });
  }
  workers.clear();
  return tally;
}

void reportUnseenMoves(const soak::StateSet& seen) {
  std::cout << "# moves never entered:";
  for (const moves::MoveState& state : moves::allMoveStates()) {
    if (!seen[state.routine.index]) std::cout << ' ' << state.routine.name;
  }
  std::cout << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  const std::size_t passLength = onePass().size();
  std::size_t runs = passLength;
  std::uint64_t seed = 1;
  try {
    if (argc > 3) throw driver::BadLine("too many arguments");
    if (argc > 1) runs = driver::Words(argv[1]).integer("a number of runs", 1, 10'000'000);
    if (argc > 2) seed = driver::Words(argv[2]).integer("a seed", 0, std::numeric_limits<long long>::max());
  } catch (const driver::BadLine& error) {
    std::cerr << "soak: " << error.what() << "\nusage: soak [RUNS [SEED]]\n";
    return 2;
  }

  const Tally tally = runAll(makePlans(runs, seed));
  if (runs >= passLength) reportUnseenMoves(tally.statesSeen);
  std::cout << "# " << runs << " runs, " << tally.frames << " frames, " << tally.failures << " failed\n";
  return tally.failures == 0 ? 0 : 1;
}
