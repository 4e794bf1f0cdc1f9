#include "engine/system/WorkerPool.h"

#include <SDL_thread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

namespace qingya {
namespace {

constexpr int kNiceness = 5;
/// A screen waits for its largest picture, which one worker draws; a few more make the rest meanwhile, and
/// beyond that a thread costs its memory and buys nothing.
constexpr int kMostThreads = 8;

}  // namespace

WorkerPool::WorkerPool(int threadCount) {
  threads.reserve(threadCount);
  for (int i = 0; i < threadCount; ++i) {
    threads.emplace_back([this] {
      // Behind the game thread and the graphics driver's, which a frame waits for.
      (void)setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kNiceness);
      Work();
      // What SDL keeps for the thread, such as the last error of a picture that could not be read, it frees
      // by itself only for threads of its own.
      SDL_TLSCleanup();
    });
  }
}

WorkerPool::~WorkerPool() {
  {
    const std::scoped_lock lock(mutex);
    isEnding = true;
    waiting = {};
  }
  wake.notify_all();
  for (std::thread& thread : threads) thread.join();
}

WorkerPool& WorkerPool::Shared() {
  static WorkerPool pool(
      std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, kMostThreads));
  return pool;
}

void WorkerPool::Post(std::function<void()> job, std::int64_t weight) {
  {
    const std::scoped_lock lock(mutex);
    if (isEnding) return;
    waiting.push({weight, posted++, std::move(job)});
  }
  wake.notify_one();
}

void WorkerPool::Work() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex);
      wake.wait(lock, [this] { return isEnding || !waiting.empty(); });
      if (isEnding) return;
      job = std::move(const_cast<Job&>(waiting.top()).run);
      waiting.pop();
    }
    job();
  }
}

}  // namespace qingya
