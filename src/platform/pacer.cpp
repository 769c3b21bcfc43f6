/*
 * Sleeps until a deadline, then runs ticks until the next one lies ahead or the limit is reached.
 */
#include "platform/pacer.h"

#include <thread>

namespace platform {

Clock::Time SystemClock::now() const {
  return std::chrono::steady_clock::now();
}

void SystemClock::sleepUntil(Time time) {
  std::this_thread::sleep_until(time);
}

void Pacer::runDueTicks(const std::function<int()>& tick) {
  clock_.sleepUntil(deadline());
  for (int run = 0; run < mostTicksAtOnce; ++run) {
    // Counts from this tick's own deadline, not from now, so lateness is still caught up.
    if (const int rate = tick(); rate != rate_) countFrom(deadline(), rate);
    ++ticks_;
    if (clock_.now() < deadline()) return;
  }
  // Still late: the backlog is dropped, and the next tick is due one period from now.
  countFrom(clock_.now(), rate_);
  ++ticks_;
}

Clock::Time Pacer::deadline() const {
  return base_ + Clock::Time::duration(std::chrono::seconds(ticks_)) / rate_;
}

void Pacer::countFrom(Clock::Time base, int rate) {
  base_ = base;
  ticks_ = 0;
  rate_ = rate;
}

}  // namespace platform
