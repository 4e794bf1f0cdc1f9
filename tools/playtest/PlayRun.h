#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "framework/UIBase.h"
#include "support/Player.h"

namespace qingya {

class ScrollView;

/// The real game without a window, on a fresh save of its own, with a note of all that goes wrong.
class PlayRun {
 public:
  static constexpr float kFrameSeconds = 1.f / 60;
  enum class Exit { Clean, Crash };

  explicit PlayRun(std::uint64_t seed);
  ~PlayRun();

  void Step(int frames = 1);
  void Wait(float seconds) { Step(static_cast<int>(seconds / kFrameSeconds) + 1); }
  /// Ends the game and launches it again on the same save, some hours later.
  void Restart(Exit exit, int hoursLater);

  static bool HasQuit();

  /// Taps the control if a tap would reach it now.
  bool Tap(Node& control);
  bool Tap(std::string_view path);
  void TapAt(Vec2 point, const std::string& what);
  void Drag(Vec2 from, Vec2 to);
  /// One turn of the wheel over the list.
  void ScrollTowards(const ScrollView& list, const Node& part);

  /// The panel that lies above all others and takes taps; null when there is none.
  static UIBase* FrontPanel();
  static std::string NameOf(const UIBase& panel) { return panel.GetNode().name; }

  /// Game seconds over all launches.
  double Seconds() const { return frames * static_cast<double>(kFrameSeconds); }
  void Fail(const std::string& problem);
  void PrintLastActions() const;

  /// Runs after every frame.
  std::function<void()> onFrame;
  /// Whether frames also build their draw list and are timed. Otherwise only a few build it.
  bool isTiming = true;

  std::vector<std::string> errors;
  std::set<std::string> panelsSeen;
  std::vector<float> frameMilliseconds;
  /// Of the slowest frame in which a panel was shown for the first time.
  float firstOpeningMilliseconds = 0;
  int continueTaps = 0;
  int choicesMade = 0;

 private:
  void Launch(std::int64_t clockSeconds);
  void Note(const std::string& action);

  const std::string dataFolder;
  std::uint64_t seed;
  std::optional<Engine> engine;
  Player player{[this] { Step(); }};
  DrawList drawList;
  std::int64_t frames = 0;
  std::deque<std::string> lastActions;
};

}  // namespace qingya
