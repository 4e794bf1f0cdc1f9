#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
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
  enum class Exit { Clean, Crash };

  explicit PlayRun(std::uint64_t seed);
  ~PlayRun();

  void Step(int frames = 1);
  void Wait(float time) { Step(static_cast<int>(time / frameSeconds) + 1); }
  /// Ends the game and launches it again on the same save, some hours later. `meanwhile` runs in between.
  /// It comes back before the launch's first frame: the records are as a test reads them, ahead of the game.
  void Restart(Exit exit, int hoursLater, const std::function<void()>& meanwhile = {});
  /// Lets the launch go until the sheets are loaded, and the records read before them held to them, as a
  /// player's launch does before its first screen. False when the sheets are still not there after five
  /// seconds of play.
  [[nodiscard]] bool FinishLaunch();

  /// The window loses the focus. It is a fault if a file then differs from its record.
  void SwitchAway();

  static bool HasQuit();

  /// Taps the control if a tap would reach it now.
  bool Tap(Node& control);
  bool Tap(std::string_view path);
  void TapAt(Vec2 point, const std::string& what);
  /// A tap whose release comes only after a while, by when the control may be gone.
  void Hold(Node& control, float time);
  void Drag(Vec2 from, Vec2 to);
  /// One turn of the wheel over the list.
  void ScrollTowards(const ScrollView& list, const Node& part);

  /// The panel that lies above all others and takes taps; null when there is none.
  static UIBase* FrontPanel();
  static std::string NameOf(const UIBase& panel) { return panel.GetNode().name; }
  /// From its panel downward.
  static std::string PathOf(const Node& node);

  /// Game seconds over all launches.
  double Seconds() const { return seconds; }
  void Fail(const std::string& problem);
  void PrintLastActions() const;

  const std::string dataFolder;
  float frameSeconds = 1.f / 60;
  /// Logged errors that contain one of these are no fault.
  std::vector<std::string> expectedErrors;
  /// Runs after every frame.
  std::function<void()> onFrame;
  /// Whether frames also build their draw list and are timed. Otherwise only a few build it.
  bool isTiming = true;

  std::vector<std::string> errors;
  std::set<std::string> panelsSeen;
  std::vector<float> frameMilliseconds;
  /// Of the slowest frame in which a panel was shown for the first time.
  float firstOpeningMilliseconds = 0;
  /// By the name of the control.
  std::map<std::string, int> taps;
  /// The words on the option that was chosen last.
  std::string lastChoice;

 private:
  void Launch(std::int64_t clockSeconds);
  void Note(const std::string& action);

  std::uint64_t seed;
  std::optional<Engine> engine;
  Player player{[this] { Step(); }};
  DrawList drawList;
  std::int64_t frames = 0;
  double seconds = 0;
  std::deque<std::string> lastActions;
};

}  // namespace qingya
