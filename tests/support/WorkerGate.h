#pragma once

#include <latch>
#include <limits>
#include <memory>
#include <utility>

#include "engine/system/WorkerPool.h"

namespace qingya {

/// Holds every worker of the shared pool until it opens, so that a test decides when sprites are made.
class WorkerGate {
 public:
  WorkerGate() : latches(std::make_shared<Latches>(WorkerPool::Shared().ThreadCount())) {
    for (int i = 0; i < WorkerPool::Shared().ThreadCount(); ++i) {
      // The workers share the latches, which may outlive the gate while the last of them wakes.
      WorkerPool::Shared().Post(
          [latches = latches] {
            latches->started.count_down();
            latches->opened.wait();
          },
          std::numeric_limits<std::int64_t>::max());
    }
    latches->started.wait();
  }
  ~WorkerGate() { Open(); }
  WorkerGate(const WorkerGate&) = delete;
  WorkerGate& operator=(const WorkerGate&) = delete;

  void Open() {
    if (!std::exchange(isOpen, true)) latches->opened.count_down();
  }

 private:
  struct Latches {
    explicit Latches(int workers) : started(workers) {}
    std::latch started;
    std::latch opened{1};
  };

  std::shared_ptr<Latches> latches;
  bool isOpen = false;
};

/// A tall picture with curves, strokes and a gradient, large enough that the workers take a while over it.
extern const char* const kCliffPicture;

}  // namespace qingya
