#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace render {

/// A few threads that help their owner through numbered jobs. One that is slow to wake simply gets none.
class Crew {
 public:
  explicit Crew(int helpers);

  /// Runs `job(0)` to `job(count - 1)`, in any order and side by side, and returns when all are done.
  void run(int count, const std::function<void(int)>& job);

 private:
  void help(const std::stop_token& stop);
  void takeJobs(std::unique_lock<std::mutex>& lock);

  std::mutex mutex_;
  std::condition_variable_any jobsWaiting_;
  std::condition_variable allDone_;
  const std::function<void(int)>* job_ = nullptr;
  int count_ = 0;
  int taken_ = 0;
  int done_ = 0;
  std::vector<std::jthread> helpers_;
};

}  // namespace render
