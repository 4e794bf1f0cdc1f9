#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"

namespace qingya {

/// A run of the engine without a window: a fixed step, a scripted clock, a seeded random source and an empty
/// data folder of its own. An error in the developer log that the test did not expect fails it.
class EngineTest : public testing::Test {
 protected:
  static constexpr float kFrameSeconds = 1.f / 60;
  /// 2025-03-05 12:00 in the scripted time zone.
  static constexpr std::int64_t kLaunchTime = 1741147200;
  static constexpr int kUtcOffsetSeconds = 8 * 3600;

  EngineTest();
  ~EngineTest() override;

  void Step(int frames = 1);
  /// Lets real seconds pass, frame by frame.
  void Wait(float seconds);
  /// Steps until `condition` holds; false when it still does not after `seconds`.
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float seconds = 10);
  /// Moves the wall clock without running frames.
  void SkipClock(std::int64_t seconds);
  /// Runs `stamp` with the wall clock set years ahead, in 2099, and then sets the clock back.
  static void AtAFarLaterDate(const std::function<void()>& stamp);

  enum class Exit { Clean, Crash };
  /// Ends the run and begins an empty one on the same data folder.
  void RestartEngine(Exit exit = Exit::Clean);

  /// Whether any line so far contains `text`.
  bool HasLogged(std::string_view text) const;
  /// The lines so far that contain `text`.
  std::vector<std::string> LinesLogged(std::string_view text) const;
  /// Forgets the lines so far, though not the errors, so that the next lines are heard alone.
  void ForgetLogged() { logLines.clear(); }
  /// Excuses the errors so far that contain `text`; false when there was none.
  [[nodiscard]] bool TakeError(std::string_view text);

  /// For a window on the run.
  Engine& RunningEngine() { return *engine; }

  const std::string dataFolder;

 private:
  void StartEngine(std::int64_t clockSeconds);

  std::optional<Engine> engine;
  std::vector<std::string> logLines;
  std::vector<std::string> errors;
};

}  // namespace qingya
