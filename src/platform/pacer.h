#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace platform {

class Clock {
 public:
  using Time = std::chrono::steady_clock::time_point;

  virtual ~Clock() = default;
  virtual Time now() const = 0;
  virtual void sleepUntil(Time time) = 0;
};

class SystemClock : public Clock {
 public:
  Time now() const override;
  void sleepUntil(Time time) override;
};

/// Runs the game's ticks on time, whatever the display's rate. Deadlines come from a base time and a count, so they
/// never drift.
class Pacer {
 public:
  /// Time lost beyond this many ticks stays lost: the fight must not race on unseen after a stall.
  static constexpr int mostTicksAtOnce = 4;

  explicit Pacer(Clock& clock) : clock_(clock), base_(clock.now()) {}

  /// Sleeps until a tick is due, then runs those that are. `tick` returns the ticks a second from then on.
  void runDueTicks(const std::function<int()>& tick);

 private:
  Clock::Time deadline() const;
  void countFrom(Clock::Time base, int rate);

  Clock& clock_;
  Clock::Time base_;
  std::int64_t ticks_ = 0;
  int rate_ = 1;
};

}  // namespace platform
