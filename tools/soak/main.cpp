// soak [RUNS [SEED [DEADLINE]]] plays at random and checks every frame. Each 720 runs are every single match, every
// local-versus match and 72 wanders through the menus, in an order that the seed decides. A frame that has used
// DEADLINE seconds, 60 by default, of its thread's processor time since the one before it ended has hung; so has one
// that has not ended ten times DEADLINE seconds after it by the wall clock, for one that waits uses none. The soak
// names its run and stops. A crowded machine slows a frame by the wall clock, but does not add to its processor time.

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "art/font.h"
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
  soak::Overreach overreach;
  soak::Displacement displacement;
  std::map<std::string, int> cutOffs;  ///< By the reason.

  void add(const soak::Plan& plan, const soak::Outcome& outcome) {
    frames += outcome.frames;
    statesSeen |= outcome.statesSeen;
    overreach.add(outcome.overreach);
    displacement.add(outcome.displacement);
    if (!outcome.cutOff.empty()) ++cutOffs[outcome.cutOff];
    if (outcome.failure.empty()) return;
    std::cout << "# FAILED with seed " << plan.seed << " in frame " << outcome.frames << ": " << outcome.failure
              << '\n';
    if (++failures == 1) std::cout << outcome.script;
  }
};

/// A frame that waits for something uses no processor time, so the wall clock backs the deadline up, this many times
/// as long. A healthy frame waits only for a processor: it would take that much longer than its processor time only
/// where each thread got a tenth of one, twice as crowded as a machine at a load of 80 on 15 cores.
constexpr int waitingFactor = 10;

/// What one worker is running, for the deadline.
struct Lane {
  static constexpr std::size_t idle = std::numeric_limits<std::size_t>::max();

  soak::Progress progress;
  std::atomic<std::size_t> plan = idle;  ///< Set after `progress` begins, so that the two never mislead together.
};

/// A run can hang in a frame that never ends, where no check inside it can see. Another thread names it from the
/// frames that it has finished, and since the worker cannot be stopped, the soak ends there. A frame is timed from the
/// end of the one before it: however long a whole run takes, it has not hung while its frames go on ending.
[[noreturn]] void reportHang(const soak::Plan& plan, const soak::Progress::Overdue& hang,
                             const soak::Deadline& deadline) {
  using std::chrono::duration_cast;
  const std::string since = hang.frames == 0 ? "the run began" : "frame " + std::to_string(hang.frames) + " ended";
  std::cout << "# FAILED with seed " << plan.seed << ": frame " << hang.frames + 1 << " has not ended ";
  if (hang.waiting) {
    std::cout << duration_cast<std::chrono::seconds>(deadline.wall).count() << " s after " << since
              << ", in which it used " << duration_cast<std::chrono::milliseconds>(hang.processor).count()
              << " ms of processor time: it waits\n";
  } else {
    std::cout << "after using " << duration_cast<std::chrono::seconds>(deadline.processor).count()
              << " s of processor time since " << since << '\n';
  }
  std::cout << soak::scriptUpTo(plan, hang.frames) << std::flush;
  std::_Exit(1);
}

void watchLanes(const std::vector<soak::Plan>& plans, std::span<const Lane> lanes, const soak::Deadline& deadline,
                const std::atomic<std::size_t>& workersLeft) {
  while (workersLeft > 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    for (const Lane& lane : lanes) {
      const std::size_t plan = lane.plan;
      if (plan == Lane::idle) continue;
      if (const std::optional<soak::Progress::Overdue> hang = lane.progress.overdue(deadline)) {
        reportHang(plans[plan], *hang, deadline);
      }
    }
  }
}

Tally runAll(const std::vector<soak::Plan>& plans, const soak::Deadline& deadline) {
  Tally tally;
  std::mutex tallyMutex;
  std::atomic<std::size_t> next = 0;
  const std::size_t workerCount = std::max(std::thread::hardware_concurrency(), 1U);
  std::atomic<std::size_t> workersLeft = workerCount;
  std::vector<Lane> lanes(workerCount);
  std::vector<std::jthread> workers;
  workers.reserve(workerCount);
  for (Lane& lane : lanes) {
    workers.emplace_back([&] {
      for (std::size_t index = next++; index < plans.size(); index = next++) {
        try {
          lane.progress.begin();
        } catch (const std::runtime_error& error) {
          // The other workers cannot be stopped, as at a hang.
          std::cerr << "soak: " << error.what() << '\n';
          std::_Exit(1);
        }
        lane.plan = index;
        const soak::Outcome outcome = soak::run(plans[index], &lane.progress);
        lane.plan = Lane::idle;
        const std::scoped_lock lock(tallyMutex);
        tally.add(plans[index], outcome);
      }
      --workersLeft;
    });
  }
  watchLanes(plans, lanes, deadline, workersLeft);
  workers.clear();
  return tally;
}

void reportCutOffs(const std::map<std::string, int>& cutOffs) {
  int all = 0;
  for (const auto& [reason, count] : cutOffs) all += count;
  std::cout << "# matches cut off at " << soak::longestRun << " frames: " << all;
  const char* separator = ", ";
  for (const auto& [reason, count] : cutOffs) std::cout << std::exchange(separator, "; ") << count << ' ' << reason;
  std::cout << '\n';
}

void reportUnseenMoves(const soak::StateSet& seen) {
  std::cout << "# moves never entered:";
  for (const moves::MoveState& state : moves::allMoveStates()) {
    if (!seen[state.routine.index]) std::cout << ' ' << state.routine.name;
  }
  std::cout << '\n';
}

/// The special that leads to an own hold.
core::StateIndex specialOf(const moves::Routine& hold) {
  constexpr int specials = static_cast<int>(moves::Move::special1hold) - static_cast<int>(moves::Move::special1);
  const auto special = static_cast<moves::Move>(static_cast<int>(hold.move) - specials);
  for (const moves::MoveState& state : moves::allMoveStates()) {
    const moves::Routine& routine = state.routine;
    if (routine.controller == hold.controller && routine.character == hold.character && routine.form == hold.form &&
        routine.move == special) {
      return routine.index;
    }
  }
  return hold.index;
}

/// Plays each move that random play has not reached by itself. A hold is reached through its special.
Tally runUnseenMoves(const soak::StateSet& seen, const soak::Deadline& deadline) {
  soak::StateSet directed;
  for (const moves::MoveState& state : moves::allMoveStates()) {
    const moves::Routine& routine = state.routine;
    if (seen[routine.index]) continue;
    directed.set(routine.move < moves::Move::special1hold ? routine.index : specialOf(routine));
  }
  std::vector<soak::Plan> plans;
  for (core::StateIndex move = 0; move < core::stateCount; ++move) {
    if (directed[move]) plans.push_back(soak::directedPlan(move));
  }
  Tally tally = runAll(plans, deadline);
  tally.statesSeen |= seen;
  std::cout << "# " << plans.size() << " moves played directly, " << tally.failures << " failed\n";
  for (const moves::MoveState& state : moves::allMoveStates()) {
    if (tally.statesSeen[state.routine.index]) continue;
    std::cout << "# FAILED: " << state.routine.name << " is never entered\n";
    ++tally.failures;
  }
  return tally;
}

}  // namespace

int main(int argc, char** argv) {
  const std::size_t passLength = onePass().size();
  std::size_t runs = passLength;
  std::uint64_t seed = 1;
  long long deadline = 60;
  try {
    if (argc > 4) throw driver::BadLine("too many arguments");
    if (argc > 1) runs = driver::Words(argv[1]).integer("a number of runs", 1, 10'000'000);
    if (argc > 2) seed = driver::Words(argv[2]).integer("a seed", 0, std::numeric_limits<long long>::max());
    if (argc > 3) deadline = driver::Words(argv[3]).integer("seconds", 0, 24 * 60 * 60);
  } catch (const driver::BadLine& error) {
    std::cerr << "soak: " << error.what() << "\nusage: soak [RUNS [SEED [DEADLINE]]]\n";
    return 2;
  }
  try {
    art::fontFile();  // Before the lanes paint the fighters' pictures.
  } catch (const std::runtime_error& error) {
    std::cerr << "soak: " << error.what() << '\n';
    return 1;
  }

  const soak::Deadline frameDeadline{.processor = std::chrono::seconds(deadline),
                                     .wall = waitingFactor * std::chrono::seconds(deadline)};
  const Tally tally = runAll(makePlans(runs, seed), frameDeadline);
  if (runs >= passLength) reportUnseenMoves(tally.statesSeen);
  reportCutOffs(tally.cutOffs);
  std::cout << tally.overreach.line() << '\n' << tally.displacement.line() << '\n';
  int failures = tally.failures;
  if (!tally.overreach.withinShare()) {
    std::cout << "# FAILED: more than 1 frame in " << soak::Overreach::share << " shows a figure outside the view\n";
    ++failures;
  }
  std::cout << "# " << runs << " runs, " << tally.frames << " frames, " << failures << " failed\n";
  const Tally directed = runUnseenMoves(tally.statesSeen, frameDeadline);
  return failures + directed.failures == 0 ? 0 : 1;
}
