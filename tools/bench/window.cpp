// The game in its window. Each benchmark's comment gives its budget.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "core/roster.h"
#include "platform/application.h"
#include "sparring.h"
#include "window.h"

namespace bench {
namespace {

using namespace std::chrono_literals;

struct Session {
  explicit Session(Sparring::Style style = Sparring::Style::mixed)
      : sparring(application.game(), application.devices(), style) {}

  void frame() {
    application.tick();
    application.show();
  }

  void playFrames(int frames) {
    for (; frames > 0; --frames) {
      sparring.play();
      frame();
    }
  }

  /// Stops where the next room has been entered but not yet shown.
  void winRound() {
    do {
      sparring.win();
      frame();
    } while (!application.game().world().roomIsNew());
  }

  platform::Application application{engine::seedsFrom(1), {}};
  Sparring sparring;
};

/// Times the same pieces of work by the wall clock and by the processor's, which other programs disturb far less.
class Timings {
 public:
  template <class Work>
  void measure(Work work) {
    const auto wallStart = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    work();
    cpu_.push_back(1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC);
    wall_.push_back((std::chrono::steady_clock::now() - wallStart) / 1.0ms);
  }

  void report(benchmark::State& state, const std::string& name, double quantile) {
    state.counters[name + "_ms"] = at(wall_, quantile);
    state.counters[name + "_cpu_ms"] = at(cpu_, quantile);
  }

 private:
  static double at(std::vector<double>& times, double quantile) {
    std::ranges::sort(times);
    return times[static_cast<std::size_t>(quantile * static_cast<double>(times.size() - 1))];
  }

  std::vector<double> wall_;
  std::vector<double> cpu_;
};

double residentMebibytes() {
  double pages = 0;
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// 100 MiB, and flat. It is registered first of the window's benchmarks, so that none of them has left memory behind;
/// only the launch, in processes of its own, and the headless ones run earlier.
void tournamentMemory(benchmark::State& state) {
  std::vector<double> peaks;
  Session session;
  session.sparring.startTournament();
  for ([[maybe_unused]] auto bout : state) {
    double& peak = peaks.emplace_back();
    for (int second = 0; second < 15; ++second) {
      session.playFrames(60);
      peak = std::max(peak, residentMebibytes());
    }
    session.winRound();
  }
  const auto half = peaks.begin() + std::ssize(peaks) / 2;
  state.counters["first_half_MiB"] = *std::max_element(peaks.begin(), half);
  state.counters["second_half_MiB"] = *std::max_element(half, peaks.end());
}

/// A median of 4 ms and a 99th percentile of 12 ms, from input to present. Every pose is a new one at first.
void drawnFrame(benchmark::State& state, Sparring::Style style) {
  Session session(style);
  Timings timings;
  int match = 0;
  for ([[maybe_unused]] auto iteration : state) {
    session.sparring.startMatch(match++);
    session.frame();
    for (int frame = 0; frame < 900; ++frame) timings.measure([&] { session.playFrames(1); });
  }
  timings.report(state, "median", 0.5);
  timings.report(state, "p99", 0.99);
  timings.report(state, "worst", 1);
}

/// 300 ms from the finished pick to the first drawn frame, on every stage.
void enterFight(benchmark::State& state) {
  Session session;
  Timings timings;
  int match = 0;
  for ([[maybe_unused]] auto iteration : state) {
    timings.measure([&] {
      session.sparring.startMatch(match++);
      session.frame();
    });
  }
  timings.report(state, "worst", 1);
}

/// 100 ms. The tournament's restarts are the hardest: they flush the pictures and bring a new opponent.
void roundRestart(benchmark::State& state) {
  Session session;
  Timings timings;
  session.sparring.startTournament();
  for ([[maybe_unused]] auto iteration : state) {
    session.winRound();
    timings.measure([&] { session.frame(); });
  }
  timings.report(state, "worst", 1);
}

/// 10% of one core.
void idleMainMenu(benchmark::State& state) {
  constexpr std::chrono::seconds duration = 5s;
  Session session;
  session.frame();
  const std::clock_t start = std::clock();
  for ([[maybe_unused]] auto iteration : state) {
    const std::jthread closer([duration] {
      std::this_thread::sleep_for(duration);
      SDL_Event quit{SDL_QUIT};
      SDL_PushEvent(&quit);
    });
    session.application.run();
  }
  state.counters["percent_of_core"] =
      100.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / static_cast<double>(duration.count());
}

}  // namespace

void registerWindowBenchmarks() {
  using benchmark::kMillisecond;
  benchmark::RegisterBenchmark("tournamentMemory", tournamentMemory)
      ->Iterations(core::characterCount)
      ->Unit(kMillisecond);
  for (const auto& [name, style] : {std::pair{"drawnFrame/mixed", Sparring::Style::mixed},
                                    {"drawnFrame/specials", Sparring::Style::specials},
                                    {"drawnFrame/edges", Sparring::Style::edges}}) {
    benchmark::RegisterBenchmark(name, drawnFrame, style)->Iterations(core::characterCount)->Unit(kMillisecond);
  }
  benchmark::RegisterBenchmark("enterFight", enterFight)->Iterations(core::characterCount)->Unit(kMillisecond);
  benchmark::RegisterBenchmark("roundRestart", roundRestart)->Iterations(5)->Unit(kMillisecond);
  benchmark::RegisterBenchmark("idleMainMenu", idleMainMenu)->Iterations(1)->Unit(kMillisecond);
}

}  // namespace bench
