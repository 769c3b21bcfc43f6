#include <gmock/gmock.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <thread>

#include "soak/run.h"

namespace {

using namespace std::chrono_literals;
using Overdue = soak::Progress::Overdue;

/// The processor time that the calling thread has used.
std::chrono::nanoseconds ownProcessorTime() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

void spend(std::chrono::nanoseconds processorTime) {
  for (const std::chrono::nanoseconds until = ownProcessorTime() + processorTime; ownProcessorTime() < until;) {
  }
}

/// A run on a thread of its own, which ends its first frame and is then in its second until the lane is done with.
class Lane {
 public:
  /// In the second frame the run spends so much processor time, and then waits.
  explicit Lane(std::chrono::nanoseconds spent)
      : thread_([this, spent] {
          progress.begin();
          progress.ended(1);
          spend(spent);
          inFrame_ = true;
          inFrame_.notify_all();
          done_.wait(false);
        }) {
    inFrame_.wait(false);
  }
  /// The run goes on ending frames that each take a millisecond of processor time.
  struct KeepEnding {};
  explicit Lane(KeepEnding)
      : thread_([this] {
          progress.begin();
          inFrame_ = true;
          inFrame_.notify_all();
          for (long long frame = 1; !done_; ++frame) {
            spend(1ms);
            progress.ended(frame);
          }
        }) {
    inFrame_.wait(false);
  }
  Lane(const Lane&) = delete;
  Lane& operator=(const Lane&) = delete;
  ~Lane() {
    done_ = true;
    done_.notify_all();
  }

  /// Watches the lane from this thread, as the soak does, for as long as `watched` by the wall clock: the frame that
  /// it finds overdue, if any.
  std::optional<Overdue> watch(const soak::Deadline& deadline, std::chrono::milliseconds watched) const {
    for (const auto until = std::chrono::steady_clock::now() + watched; std::chrono::steady_clock::now() < until;) {
      if (std::optional<Overdue> overdue = progress.overdue(deadline)) return overdue;
      std::this_thread::sleep_for(2ms);
    }
    return std::nullopt;
  }

  soak::Progress progress;

 private:
  std::atomic<bool> inFrame_ = false;
  std::atomic<bool> done_ = false;
  std::jthread thread_;
};

/// Far longer than any of these lanes takes to reach its deadline, however crowded the machine.
constexpr auto patience = 20s;

// A frame that has used the deadline's processor time has hung, however long the wall clock allows; one that has used
// less has not. The time is the processor time of the lane's own thread since its last frame ended.
TEST(FrameDeadline, NamesAFrameThatHasUsedItsProcessorTime) {
  const Lane lane(150ms);
  EXPECT_FALSE(lane.progress.overdue({.processor = 200ms, .wall = 1h}));
  const std::optional<Overdue> overdue = lane.progress.overdue({.processor = 100ms, .wall = 1h});
  ASSERT_TRUE(overdue);
  EXPECT_EQ(overdue->frames, 1);
  EXPECT_FALSE(overdue->waiting);
  EXPECT_GE(overdue->processor, 150ms);
  EXPECT_LT(overdue->processor, 170ms);
  EXPECT_GE(overdue->wall, overdue->processor);
}

// A frame that uses no processor time, as one kept off the processor on a crowded machine, has hung only at the
// deadline of the wall clock, and is named as waiting.
TEST(FrameDeadline, NamesAFrameThatWaitsOnlyAtTheWallClocksDeadline) {
  const Lane lane(0ms);
  const std::optional<Overdue> overdue = lane.watch({.processor = 100ms, .wall = 300ms}, patience);
  ASSERT_TRUE(overdue) << "not named in " << patience.count() << " s";
  EXPECT_EQ(overdue->frames, 1);
  EXPECT_TRUE(overdue->waiting);
  EXPECT_GT(overdue->wall, 300ms);
  EXPECT_LT(overdue->processor, 10ms);
}

// Each frame is timed from the end of the one before it, so a run whose frames go on ending takes as long as it needs,
// here many times the deadline's processor time.
TEST(FrameDeadline, NeverNamesARunWhoseFramesGoOnEnding) {
  const Lane lane(Lane::KeepEnding{});
  EXPECT_FALSE(lane.watch({.processor = 20ms, .wall = 1s}, 300ms));
}

// Any other clock would time the run by some other thread's work, so a thread without a clock of its own refuses to
// begin, and says why.
TEST(FrameDeadline, RefusesARunWhoseThreadHasNoClockOfItsOwn) {
  soak::Progress progress([](pthread_t, clockid_t*) { return ENOENT; });
  EXPECT_THAT([&] { progress.begin(); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(
                  "the processor time of a run's thread cannot be read (No such file or directory)")));
}

}  // namespace
