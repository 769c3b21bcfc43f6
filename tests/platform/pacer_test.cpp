#include "platform/pacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

class FakeClock : public platform::Clock {
 public:
  Time now() const override { return now_; }
  /// Like a real one, it oversleeps.
  void sleepUntil(Time time) override {
    if (time > now_) now_ = time + 300us;
  }

  void pass(Seconds time) { now_ += std::chrono::ceil<Time::duration>(time); }
  double seconds() const { return Seconds(now_.time_since_epoch()).count(); }
  void waitForRefresh(double hertz) { pass(Seconds((std::floor(seconds() * hertz) + 1) / hertz - seconds())); }

 private:
  Time now_;
};

class Pacer : public testing::Test {
 protected:
  /// The number of ticks that were run.
  int frame(int rate) {
    int ticks = 0;
    pacer_.runDueTicks([&] {
      ++ticks;
      return rate;
    });
    return ticks;
  }

  FakeClock clock;

 private:
  platform::Pacer pacer_{clock};
};

TEST_F(Pacer, KeepsTheRoomsRateOnEveryDisplay) {
  constexpr double duration = 600;
  for (const double hertz : {59.94, 60.0, 75.0, 120.0, 144.0}) {
    for (const int rate : {30, 60}) {
      const double end = clock.seconds() + duration;
      int ticks = 0;
      int frames = 0;
      for (; clock.seconds() < end; ++frames) {
        ticks += frame(rate);
        clock.pass(1ms + frames % 4 * 1ms);
        clock.waitForRefresh(hertz);
      }
      EXPECT_NEAR(ticks, rate * duration, 2) << rate << " on " << hertz;
      // Every tick that the display can show is shown, and nothing is drawn twice.
      EXPECT_NEAR(frames, std::min<double>(rate, hertz) * duration, 2) << rate << " on " << hertz;
    }
  }
}

TEST_F(Pacer, MakesUpForAHitchButNotForAStall) {
  frame(60);
  clock.pass(55ms);
  EXPECT_EQ(frame(60), 3) << "55 ms hold three ticks at 60 a second";

  // At most four ticks at once: a stall is made up for by a fifteenth of a second at 60 a second, and no more.
  clock.pass(5s);
  EXPECT_EQ(frame(60), 4);
  const double resumed = clock.seconds();
  for (int i = 0; i < 60; ++i) ASSERT_EQ(frame(60), 1);
  EXPECT_NEAR(clock.seconds() - resumed, 1, 0.001);
}

TEST_F(Pacer, ANewRateHoldsFromTheTickThatSetsIt) {
  for (const int rate : {30, 30, 60, 60, 30, 60}) frame(rate);
  EXPECT_NEAR(clock.seconds(), 3 / 30.0 + 2 / 60.0, 0.001);
}

}  // namespace
