#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "battle/screens/UIBattlePopup.h"
#include "engine/Engine.h"
#include "engine/Window.h"
#include "engine/system/Application.h"
#include "engine/system/Log.h"
#include "engine/system/Random.h"
#include "framework/UIManager.h"
#include "growth/screens/UISurviveCatastrophe.h"
#include "growth/screens/UITalent.h"
#include "life/Main.h"
#include "life/screens/UIGame.h"
#include "life/screens/UILoad.h"
#include "life/screens/UIMainPanel.h"
#include "life/screens/UISwitch.h"
#include "meta/screens/UISign.h"
#include "support/Lives.h"
#include "support/Screens.h"
#include "support/TemporaryFolder.h"

namespace qingya {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr std::chrono::microseconds kFrameTime{1'000'000 / 60};
constexpr float kLongestStep = 0.1f;
/// Long enough after the arrival for what a screen shows late to have been drawn once.
constexpr SteadyClock::duration kSettling = std::chrono::seconds(1);
constexpr SteadyClock::duration kLongestWait = std::chrono::seconds(30);
constexpr int kWidth = 750;
constexpr int kHeight = 1334;
constexpr int kSmallWidth = 372;
constexpr int kSmallHeight = 662;
constexpr int kLifeLevel = 5;
constexpr int kTribulationLevel = 4;
constexpr int kLifeAge = 20;
constexpr std::uint64_t kSeed = 1;

/// A popup fades in from nothing, and nothing of it is drawn until it has begun to.
template <class T>
bool IsOnScreen() {
  const T* panel = UIManager::GetBase<T>();
  return UIManager::IsShown<T>() && panel->GetNode().Alpha() > 0;
}

/// A save of its own, removed once the game that used it has ended.
struct DataFolder {
  DataFolder() = default;
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  ~DataFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  const std::string path = MakeTemporaryFolder();
};

/// The game in a window of its own, with a fresh engine, save and sprite cache, run frame by frame as
/// `Window::Run` runs it. On a desktop 1440 by 1500 the window opens 750 by 1334.
class Game {
 public:
  Game() {
    Application::Instance().SetDataFolder(dataFolder.path);
    Random::Seed(kSeed);
    Log::SetEnabled(false);
    Log::SetListener([this](Log::Level level, const std::string& line) {
      if (level == Log::Level::Error && error.empty()) error = line;
    });
  }
  ~Game() { Log::SetListener(nullptr); }
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  /// Paced frames until `isDone` holds after one; false when it never does.
  bool RunUntil(
      const std::function<bool(SteadyClock::time_point start, SteadyClock::duration spent)>& isDone) {
    for (const auto limit = SteadyClock::now() + kLongestWait; SteadyClock::now() < limit;) {
      const auto start = SteadyClock::now();
      window.RunFrame(
          std::min(std::chrono::duration<float>(start - std::exchange(last, start)).count(), kLongestStep));
      nextFrame = start + window.FramePeriod();
      if (isDone(start, SteadyClock::now() - start)) return true;
      window.WaitForNextFrame(start);
    }
    return false;
  }

  /// Until the screen is drawn whole, nothing loads and the curtain is open, and a while after.
  bool Settle(bool (*hasArrived)()) {
    std::optional<SteadyClock::time_point> arrival;
    return RunUntil([&](SteadyClock::time_point start, SteadyClock::duration) {
      // A window that has drawn nothing yet has nothing left to draw whole.
      const bool isDrawn = window.FramesShown() == 0 || window.IsLastFrameWhole();
      if (!arrival && hasArrived() && isDrawn && !UIManager::IsLoading() && !UIManager::IsShown<UISwitch>()) {
        arrival = start;
      }
      return arrival && start - *arrival >= kSettling;
    });
  }

  struct Timing {
    Milliseconds longestFrame;
    Milliseconds ready;
  };

  /// From the request to the first frame that shows the screen whole. A change behind the curtain is timed
  /// from the frame in which, the curtain closed, the screen is asked for.
  std::optional<Timing> Time(const std::function<void(Game&)>& request, bool (*isShown)()) {
    std::this_thread::sleep_until(nextFrame);
    auto asked = SteadyClock::now();
    request(*this);
    bool isBehindCurtain = UIManager::IsShown<UISwitch>() && !UIManager::IsLoading();
    int framesBefore = window.FramesShown();
    int framesSoFar = framesBefore;
    Timing timing{};
    const bool isReady = RunUntil([&](SteadyClock::time_point start, SteadyClock::duration spent) {
      const int framesThen = std::exchange(framesSoFar, window.FramesShown());
      if (isBehindCurtain) {
        if (!UIManager::IsLoading()) return false;
        isBehindCurtain = false;
        asked = start;
        framesBefore = framesThen;
      }
      timing.longestFrame = std::max(timing.longestFrame, Milliseconds(spent));
      return isShown() && window.IsLastFrameWhole() && window.FramesShown() > framesBefore;
    });
    timing.ready = SteadyClock::now() - asked;
    return isReady ? std::optional(timing) : std::nullopt;
  }

  const DataFolder dataFolder;
  Engine engine;
  Window window{engine, "青崖岁录"};
  std::string error;

 private:
  SteadyClock::time_point last = SteadyClock::now();
  SteadyClock::time_point nextFrame = last;
};

struct Change {
  const char* name;
  /// Brings the game to the screen that the change starts from.
  std::function<void(Game&)> arrive;
  bool (*hasArrived)();
  /// The game's own call for the change.
  std::function<void(Game&)> request;
  bool (*isShown)();
};

void AtHome(Game&) {
  SetUpScreens();
  UIMainPanel::LeaveGame();
}

void InALife(int level) {
  SetUpScreens();
  StartLife(level, kLifeAge);
  UIMainPanel::EnterGame();
}

void Nowhere(Game&) {}
bool IsAnywhere() { return true; }

const Change kChanges[] = {
    {"loading_screen", Nowhere, IsAnywhere, [](Game&) { Main::Launch(); }, IsOnScreen<UILoad>},
    {"home", [](Game&) { InALife(kLifeLevel); }, IsOnScreen<UIGame>, [](Game&) { UIMainPanel::LeaveGame(); },
     IsOnScreen<UIMainPanel>},
    {"life",
     [](Game& game) {
       AtHome(game);
       StartLife(kLifeLevel, kLifeAge);
     },
     IsOnScreen<UIMainPanel>, [](Game&) { UIMainPanel::EnterGame(); }, IsOnScreen<UIGame>},
    {"battle", [](Game&) { InALife(kLifeLevel); }, IsOnScreen<UIGame>,
     [](Game&) { UIManager::GetBase<UIGame>()->OpenBattle({}); }, IsOnScreen<UIBattlePopup>},
    {"tribulation", [](Game&) { InALife(kTribulationLevel); }, IsOnScreen<UIGame>,
     [](Game&) { UIManager::ShowAsyn<UISurviveCatastrophe>(); }, IsOnScreen<UISurviveCatastrophe>},
    {"talents", AtHome, IsOnScreen<UIMainPanel>, [](Game&) { UISwitch::ChangeTo<UITalent>(); },
     IsOnScreen<UITalent>},
    {"sign_in_over_home", AtHome, IsOnScreen<UIMainPanel>, [](Game&) { UIManager::ShowAsynPopUp<UISign>(); },
     IsOnScreen<UISign>},
    {"resize",
     [](Game& game) {
       game.window.Resize(kSmallWidth, kSmallHeight);
       AtHome(game);
     },
     IsOnScreen<UIMainPanel>, [](Game& game) { game.window.Resize(kWidth, kHeight); },
     IsOnScreen<UIMainPanel>},
};

// A change of screen as a player first meets it, in a window 750 by 1334 with nothing drawn yet. Needs a
// display.
void ScreenChange(benchmark::State& state, const Change& change) {
  double longestFrames = 0;
  double readies = 0;
  for ([[maybe_unused]] auto _ : state) {
    std::optional<Game::Timing> timing;
    std::string error;
    try {
      Game game;
      change.arrive(game);
      if (game.Settle(change.hasArrived)) timing = game.Time(change.request, change.isShown);
      error = game.error;
    } catch (const std::exception& failure) {
      error = failure.what();
    }
    if (!timing || !error.empty()) {
      state.SkipWithError(error.empty() ? "the screen was never drawn whole" : error.c_str());
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(timing->ready).count());
    longestFrames += timing->longestFrame.count();
    readies += timing->ready.count();
  }
  state.counters["longest_frame_ms"] = benchmark::Counter(longestFrames, benchmark::Counter::kAvgIterations);
  state.counters["ready_ms"] = benchmark::Counter(readies, benchmark::Counter::kAvgIterations);
}

[[maybe_unused]] const bool kIsRegistered = [] {
  for (const Change& change : kChanges) {
    benchmark::RegisterBenchmark(fmt::format("ScreenChange/{}", change.name).c_str(), ScreenChange, change)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
  }
  return true;
}();

}  // namespace
}  // namespace qingya
