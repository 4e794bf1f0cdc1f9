/*
 * Keeps clean-up steps in one list and runs them last registered first until none is left.
 */
#include "engine/system/RunLocal.h"

#include <vector>

namespace qingya {
namespace {

std::vector<std::function<void()>>& CleanUps() {
  static std::vector<std::function<void()>> steps;
  return steps;
}

}  // namespace

void AtEndOfRun(std::function<void()> cleanUp) { CleanUps().push_back(std::move(cleanUp)); }

void EndRun() {
  auto& steps = CleanUps();
  while (!steps.empty()) {
    // Taken off the list before it runs, since a step may register another.
    const auto step = std::move(steps.back());
    steps.pop_back();
    step();
  }
}

}  // namespace qingya
