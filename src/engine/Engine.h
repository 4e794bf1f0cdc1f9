#pragma once

namespace qingya {

/// One run of the game, with or without a window. Ending it frees the scene and all run-local state.
class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// One frame, without the drawing: input, finished loads, starts, updates, tweens and skeletons, layout,
  /// destruction.
  void Step(float realSeconds);

  /// Tells the game that it is closing, so that it can save. A run that ends without it is like a crash.
  void Quit();
};

}  // namespace qingya
