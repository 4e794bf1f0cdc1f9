#pragma once

#include <functional>

namespace qingya {

/// Registers a step of `EndRun`.
void AtEndOfRun(std::function<void()> cleanUp);

/// Frees everything that `RunLocal` made, newest first.
void EndRun();

/// The one `T` of this run of the game, made on first use. It takes the place of statics, so that a test can
/// quit and relaunch the game inside one process.
template <class T>
T& RunLocal() {
  static T* instance = nullptr;
  if (!instance) {
    instance = new T();
    AtEndOfRun([] {
      delete instance;
      instance = nullptr;
    });
  }
  return *instance;
}

}  // namespace qingya
