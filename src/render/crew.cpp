/*
 * Shares numbered jobs between the caller and its helper threads. The mutex guards the counters
 * and is released while a job runs, so each number goes to one thread.
 */
#include "render/crew.h"

namespace render {

Crew::Crew(int helpers) {
  for (int i = 0; i < helpers; ++i) helpers_.emplace_back([this](const std::stop_token& stop) { help(stop); });
}

void Crew::run(int count, const std::function<void(int)>& job) {
  std::unique_lock lock(mutex_);
  job_ = &job;
  count_ = count;
  taken_ = done_ = 0;
  jobsWaiting_.notify_all();
  takeJobs(lock);
  // Helpers may still be working on the last jobs, and they use the caller's function through
  // job_.
  allDone_.wait(lock, [this] { return done_ == count_; });
}

void Crew::help(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  // A stop request ends the wait with false once no jobs are left to take.
  while (jobsWaiting_.wait(lock, stop, [this] { return taken_ < count_; })) {
    takeJobs(lock);
    if (done_ == count_) allDone_.notify_one();
  }
}

void Crew::takeJobs(std::unique_lock<std::mutex>& lock) {
  while (taken_ < count_) {
    const int number = taken_++;
    lock.unlock();
    (*job_)(number);
    lock.lock();
    ++done_;
  }
}

}  // namespace render
