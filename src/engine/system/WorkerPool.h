#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <queue>
#include <thread>
#include <vector>

namespace qingya {

/// Threads that run jobs off the game thread, largest first. A job touches only what it was handed: never the
/// scene, the log or anything of the run, which belong to the game thread.
///
/// Ending a pool drops the jobs that have not begun and waits for those that have, so nothing runs after it.
class WorkerPool {
 public:
  explicit WorkerPool(int threadCount);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  /// The process's pool, one thread to a core beside the game thread's but no more than eight, started on
  /// first use and ended at exit.
  static WorkerPool& Shared();

  /// Runs `job` on a worker; among waiting jobs, a greater `weight` goes first, and equal ones in order.
  void Post(std::function<void()> job, std::int64_t weight = 0);
  int ThreadCount() const { return static_cast<int>(threads.size()); }

 private:
  struct Job {
    std::int64_t weight;
    std::uint64_t order;
    std::function<void()> run;

    bool operator<(const Job& other) const {
      return weight != other.weight ? weight < other.weight : order > other.order;
    }
  };

  void Work();

  std::mutex mutex;
  std::condition_variable wake;
  std::priority_queue<Job> waiting;
  std::uint64_t posted = 0;
  bool isEnding = false;
  std::vector<std::thread> threads;
};

}  // namespace qingya
