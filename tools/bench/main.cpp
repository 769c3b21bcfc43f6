// Measures the game against its budgets, with SDL's software renderer at 1280 x 720. All but the headless benchmarks
// need a display; `xvfb-run -s '-screen 0 1280x720x24 -noreset' build/tools/bench` gives them one.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

#include "art/font.h"
#include "platform/application.h"
#include "window.h"

namespace {

constexpr std::string_view firstFrameOption = "--first-frame";

/// What the game does from its launch up to the drawn main menu.
[[noreturn]] void showFirstFrame() {
  platform::Application application(engine::seedsFrom(1), {});
  application.tick();
  application.show();
  std::_Exit(EXIT_SUCCESS);
}

/// 300 ms. A new process each time, so that loading the libraries and finding the font count too.
void launch(benchmark::State& state) {
  std::string program = "/proc/self/exe";
  std::string option(firstFrameOption);
  const std::array<char*, 3> arguments{program.data(), option.data(), nullptr};
  for ([[maybe_unused]] auto iteration : state) {
    pid_t child = 0;
    int status = 0;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0 ||
        waitpid(child, &status, 0) != child || status != 0) {
      state.SkipWithError("the game did not start");
      break;
    }
  }
}
BENCHMARK(launch)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  try {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    art::fontFile();  // As the game does at its start, before any thread paints.
    if (argc == 2 && argv[1] == firstFrameOption) showFirstFrame();
    bench::registerWindowBenchmarks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    benchmark::RunSpecifiedBenchmarks();
  } catch (const std::exception& error) {
    std::cerr << "bench: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
