#pragma once

#include <pthread.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/roster.h"
#include "driver/driver.h"
#include "moves/routine.h"
#include "watchdog.h"

namespace soak {

/// One match between two fighters, or, with no fighters, a wander from start-up through whatever it comes upon.
struct Plan {
  std::uint64_t seed = 0;
  const core::FighterKind* side1 = nullptr;
  const core::FighterKind* side2 = nullptr;
  /// Instead of random play, one fighter is put in this move, and the opponent stands still.
  core::StateIndex move = core::noState;
};

/// Plays out a move that a fighter has just been put in, through `step`, which runs one frame and checks it: the move
/// must have been entered in the first frame, and its fighter must be at rest within 30 s after that. Throws Violation.
void playOut(const moves::Routine& move, driver::Driver& driver, const Watchdog& watchdog,
             const std::function<void()>& step);

/// A directed run of a move that random play does not reach.
Plan directedPlan(core::StateIndex move);

struct Outcome {
  long long frames = 0;
  StateSet statesSeen;
  Overreach overreach;
  Displacement displacement;
  std::string failure;  ///< Empty if the run was clean.
  std::string script;   ///< Repeats a failed run in the scenario tool.
  std::string cutOff;   ///< Why a match was still going at the frame limit. Empty if it ended in time.
};

/// A match that is still going after this many frames is cut off.
inline constexpr long long longestRun = 40'000;

/// How long a frame may go on before it has hung, timed from the end of the frame before it (or the run's start).
struct Deadline {
  /// Of the processor time of the thread that plays it. A frame that runs on and on uses that up however busy the
  /// machine is, while a frame that is kept waiting for a processor on a crowded machine uses none of it.
  std::chrono::nanoseconds processor;
  /// Of the wall clock, for a frame that waits for something and uses no processor time at all.
  std::chrono::nanoseconds wall;
};

/// How far a run has got, for a watcher on another thread.
class Progress {
 public:
  /// A frame that has outlasted its deadline.
  struct Overdue {
    long long frames = 0;  ///< The frames that had ended before it.
    std::chrono::nanoseconds processor{0};
    std::chrono::nanoseconds wall{0};
    bool waiting = false;  ///< Past the deadline of the wall clock only.
  };

  /// Finds the clock of a thread's processor time, as pthread_getcpuclockid does: 0, or the number of the error.
  using ClockLookup = int (*)(pthread_t, clockid_t*);

  explicit Progress(ClockLookup lookup = pthread_getcpuclockid) : lookup_(lookup) {}

  /// On the thread that plays the run, as the run begins. Throws std::runtime_error if that thread's clock cannot be
  /// had, for no other clock would time its frames.
  void begin();
  /// On that thread, as each frame ends.
  void ended(long long frame);
  /// On another thread: the frame that is going on, if it has outlasted the deadline.
  std::optional<Overdue> overdue(const Deadline& deadline) const;

 private:
  using Clock = std::chrono::steady_clock;

  ClockLookup lookup_;
  std::atomic<long long> frames_ = 0;
  /// The clock of the processor time of the thread that plays the run, which another thread can read.
  std::atomic<clockid_t> processorClock_ = CLOCK_THREAD_CPUTIME_ID;
  /// When the last of the frames ended, or, before the first, when the run began: by each clock, in nanoseconds.
  std::atomic<std::int64_t> lastEndedProcessor_ = 0;
  std::atomic<Clock::rep> lastEndedWall_ = 0;
};

/// Plays at random through the real input path, under the watchdog.
Outcome run(const Plan& plan, Progress* progress = nullptr);

/// A scenario that repeats a run up to its given frame, which it leaves to a last `run 1`.
std::string scriptUpTo(const Plan& plan, long long frame);

/// What the random players did in a run, up to a frame or to its end, for the tests of their rules.
struct Played {
  std::string script;  ///< Every line that the run carried out, with the frames run between them.
  /// The frames at which each side's player changed its mood, in the script's count of frames.
  std::array<std::vector<long long>, 2> moodChanges;
  std::string failure;  ///< What the watchdog refused, if it did.
};
Played playUpTo(const Plan& plan, long long frame);

}  // namespace soak
