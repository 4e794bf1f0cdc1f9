#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <thread>

#include "battle/screens/UIBattlePopup.h"
#include "data/records/AccountRecords.h"
#include "data/records/DramaData.h"
#include "data/records/GameData.h"
#include "data/records/PlayerRecords.h"
#include "data/tables/GrowthRows.h"
#include "data/tables/StaticData.h"
#include "engine/Engine.h"
#include "engine/Window.h"
#include "engine/render/SpriteRasteriser.h"
#include "engine/system/Application.h"
#include "engine/system/Log.h"
#include "engine/system/Random.h"
#include "engine/tween/Tween.h"
#include "framework/UIManager.h"
#include "growth/screens/UISurviveCatastrophe.h"
#include "growth/screens/UITalent.h"
#include "life/Main.h"
#include "life/screens/UIDramaShop.h"
#include "life/screens/UIGame.h"
#include "life/screens/UILoad.h"
#include "life/screens/UIMainPanel.h"
#include "life/screens/UISetting.h"
#include "life/screens/UISwitch.h"
#include "meta/screens/UIGoldfinger.h"
#include "meta/screens/UISign.h"
#include "support/Lives.h"
#include "support/Player.h"
#include "support/Screens.h"
#include "support/TemporaryFolder.h"

namespace qingya {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr float kLongestStep = 0.1f;
/// Long enough after the arrival for what a screen shows late to have been drawn once.
constexpr SteadyClock::duration kSettling = std::chrono::seconds(1);
constexpr SteadyClock::duration kNoTime{};
constexpr SteadyClock::duration kLongestWait = std::chrono::seconds(30);
constexpr int kWidth = 750;
constexpr int kHeight = 1334;
constexpr int kSmallWidth = 372;
constexpr int kSmallHeight = 662;
constexpr int kLifeLevel = 5;
/// A level at which a new life's first tap on "continue" brings the news that is due, where at some others it
/// brings a year that waits for a choice.
constexpr int kNewsLevel = 4;
constexpr int kLifeAge = 20;
constexpr std::uint64_t kSeed = 1;

/// Frames without a new one on the screen after which what is there is taken to be the still picture.
constexpr int kQuietFrames = 3;

/// A popup fades in from nothing, and nothing of it is drawn until it has begun to.
template <class T>
bool IsOnScreen() {
  const T* panel = UIManager::GetBase<T>();
  return UIManager::IsShown<T>() && panel->GetNode().Alpha() > 0;
}

/// Its halves have met, and it waits for the screen behind it: its light shows only then.
bool IsCurtainClosed() {
  const UISwitch* curtain = UIManager::GetBase<UISwitch>();
  const Node* light = curtain ? curtain->GetNode().Find("light") : nullptr;
  return UIManager::IsShown<UISwitch>() && light && light->IsActive();
}

bool IsAnyPanelFadingIn() {
  return std::ranges::any_of(UIManager::Panels(), [](const UIBase* panel) {
    return !panel->isHide && panel->GetNode().IsActive() && panel->GetNode().Alpha() < 1;
  });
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

  /// Until the screen is drawn whole, nothing loads and the curtain is open, and `settling` after; then
  /// `arrival` is the end of the frame that first showed it so.
  bool Settle(bool (*hasArrived)(), SteadyClock::duration settling = kSettling) {
    arrival.reset();
    return RunUntil([&](SteadyClock::time_point, SteadyClock::duration) {
      // A window that has drawn nothing yet has nothing left to draw whole, but a screen that a change is
      // timed from at once must have been drawn.
      const bool isDrawn = window.IsLastFrameWhole() || (window.FramesShown() == 0 && settling > kNoTime);
      if (!arrival && hasArrived() && isDrawn && !UIManager::IsLoading() && !UIManager::IsShown<UISwitch>()) {
        arrival = SteadyClock::now();
      }
      return arrival && SteadyClock::now() - *arrival >= settling;
    });
  }

  struct Timing {
    /// Over every frame from the request until the screen stands still, the curtain's included.
    Milliseconds longestFrame;
    Milliseconds ready;
    /// From the frame in which the curtain has closed to the first that shows the new screen whole behind
    /// it; none for a change that draws no curtain.
    std::optional<Milliseconds> closedWait;
    /// From the request until the new screen stands still: the curtain gone, nothing loading or being made,
    /// the last frame whole, no panel fading in and nothing moving but what moves for ever.
    Milliseconds toStill;
  };

  /// From the request to the first frame that shows the screen whole. A change behind the curtain is timed
  /// from the frame in which, the curtain closed, the screen is asked for. A change that the game makes by
  /// itself is taken to have been requested at `since`, and is timed from the frame in which the game asks
  /// for the screen.
  std::optional<Timing> Time(const std::function<void(Game&)>& request, bool (*isShown)(),
                             std::optional<SteadyClock::time_point> since = {}) {
    std::this_thread::sleep_until(nextFrame);
    const auto requested = SteadyClock::now();
    const auto clicked = since.value_or(requested);
    auto asked = clicked;
    request(*this);
    // A player's request is handled in a frame, which its work makes longer.
    SteadyClock::duration requestSpent = SteadyClock::now() - requested;
    // A change that the game makes by itself waits, as one behind the curtain does, for the game to ask.
    bool isBehindCurtain = since || (UIManager::IsShown<UISwitch>() && !UIManager::IsLoading());
    int framesBefore = window.FramesShown();
    int framesSoFar = framesBefore;
    Timing timing{};
    bool isReady = false;
    std::optional<SteadyClock::time_point> closed;
    int framesWhenClosed = 0;
    std::optional<SteadyClock::time_point> settled;
    int framesWhenSettled = 0;
    int framesSettled = 0;
    const bool isStill = RunUntil([&](SteadyClock::time_point start, SteadyClock::duration spent) {
      const auto end = SteadyClock::now();
      const int framesThen = std::exchange(framesSoFar, window.FramesShown());
      timing.longestFrame =
          std::max(timing.longestFrame, Milliseconds(spent + std::exchange(requestSpent, {})));
      if (!closed && IsCurtainClosed()) {
        closed = start;
        framesWhenClosed = framesThen;
      }
      if (!isReady) {
        if (isBehindCurtain && UIManager::IsLoading()) {
          isBehindCurtain = false;
          asked = start;
          framesBefore = framesThen;
        }
        isReady =
            !isBehindCurtain && isShown() && window.IsLastFrameWhole() && window.FramesShown() > framesBefore;
        if (isReady) {
          timing.ready = end - asked;
          if (closed && window.FramesShown() > framesWhenClosed) timing.closedWait = end - *closed;
        }
      }
      const bool isSettled = !UIManager::IsShown<UISwitch>() && !UIManager::IsLoading() &&
                             SpriteRasteriser::Instance().IsIdle() && isShown() && !IsAnyPanelFadingIn() &&
                             !Tween::IsAnyEnding();
      if (!isSettled) {
        settled.reset();
        return false;
      }
      if (!settled) {
        settled = end;
        framesWhenSettled = framesThen;
        framesSettled = 0;
      }
      // The still picture is the first frame put on the screen once all is settled; when none comes, the
      // one already there shows it.
      const bool isDrawnSince = window.FramesShown() > framesWhenSettled;
      if (!window.IsLastFrameWhole() || (!isDrawnSince && ++framesSettled < kQuietFrames)) return false;
      timing.toStill = (isDrawnSince ? end : *settled) - clicked;
      return isReady;
    });
    return isStill ? std::optional(timing) : std::nullopt;
  }

  const DataFolder dataFolder;
  Engine engine;
  Window window{engine, "青崖岁录"};
  std::string error;
  std::optional<SteadyClock::time_point> arrival;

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
  /// The game goes on to the new screen by itself, as the launch goes on from the loading screen to home:
  /// the change is taken to have been requested in the first frame that shows the screen it starts from
  /// whole, and `ready_ms` is timed from the frame in which the game asks for the new screen.
  bool isByItself = false;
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

/// A life in which the tap on "continue" has brought the news of what comes next, as it comes in play, and
/// the player reads it.
void NewsInALife(Game& game, int level, void (*makeDue)()) {
  InALife(level);
  if (!game.Settle(IsOnScreen<UIGame>)) return;
  DramaDataManager::SetShopInterval(0);
  makeDue();
  UIManager::GetBase<UIGame>()->ContinueClick();
}

void MakeBattleDue() { DramaDataManager::SetBattleInterval(std::numeric_limits<int>::max()); }

void MakeBreakthroughDue() {
  GameDataManager::Data().roleExp =
      StaticData::GetInfo<EXP_Info>(GameDataManager::Data().roleLevel)->UpperLimit;
}

bool IsBattleNewsShown() { return IsOnScreen<UIGame>() && Player::Sees("你遭遇了一场战斗！"); }
bool IsBreakthroughNewsShown() { return IsOnScreen<UIGame>() && Player::Sees("立即突破"); }

/// What the tap after the news of a merchant does in a life.
void MeetAMerchant(Game&) {
  const DramaShopType shopType = UIDramaShop::GetShopType();
  UIManager::ShowAsynPopUp<UIDramaShop>([shopType](UIDramaShop& shop) { shop.Init(shopType); });
}

void Nowhere(Game&) {}
bool IsAnywhere() { return true; }
void NoRequest(Game&) {}

/// A player who has been here before and agreed to the privacy terms, so that the launch goes on by itself
/// from the loading screen to home.
void LaunchAgain(Game&) {
  SDKDataManager::SetShowPrivacy(true);
  PlayerDataManager::SetIsNewPlayer(false);
  Main::Launch();
}

const Change kChanges[] = {
    {"loading_screen", Nowhere, IsAnywhere, [](Game&) { Main::Launch(); }, IsOnScreen<UILoad>},
    {"loading_screen_to_home", LaunchAgain, IsOnScreen<UILoad>, NoRequest, IsOnScreen<UIMainPanel>, true},
    {"home", [](Game&) { InALife(kLifeLevel); }, IsOnScreen<UIGame>, [](Game&) { UIMainPanel::LeaveGame(); },
     IsOnScreen<UIMainPanel>},
    {"life",
     [](Game& game) {
       AtHome(game);
       StartLife(kLifeLevel, kLifeAge);
     },
     IsOnScreen<UIMainPanel>, [](Game&) { UIMainPanel::EnterGame(); }, IsOnScreen<UIGame>},
    // From the news that comes first in play to the tap after it, which opens the battle.
    {"battle", [](Game& game) { NewsInALife(game, kNewsLevel, MakeBattleDue); }, IsBattleNewsShown,
     [](Game&) { UIManager::GetBase<UIGame>()->ContinueClick(); }, IsOnScreen<UIBattlePopup>},
    // The news of the breakthrough, and its option's own call.
    {"tribulation", [](Game& game) { NewsInALife(game, kNewsLevel, MakeBreakthroughDue); },
     IsBreakthroughNewsShown, [](Game&) { UIManager::ShowAsyn<UISurviveCatastrophe>(); },
     IsOnScreen<UISurviveCatastrophe>},
    {"talents", AtHome, IsOnScreen<UIMainPanel>, [](Game&) { UISwitch::ChangeTo<UITalent>(); },
     IsOnScreen<UITalent>},
    {"merchant", [](Game&) { InALife(kLifeLevel); }, IsOnScreen<UIGame>, MeetAMerchant,
     IsOnScreen<UIDramaShop>},
    {"system_screen", [](Game&) { InALife(kLifeLevel); }, IsOnScreen<UIGame>,
     [](Game&) { UIManager::ShowAsyn<UIGoldfinger>(); }, IsOnScreen<UIGoldfinger>},
    {"settings", AtHome, IsOnScreen<UIMainPanel>, [](Game&) { UIManager::ShowAsynPopUp<UISetting>(); },
     IsOnScreen<UISetting>},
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
// display. A change that draws no curtain has no `closed_wait_ms`; for one that does it is the average of
// the runs in which the curtain closed.
void ScreenChange(benchmark::State& state, const Change& change) {
  double longestFrames = 0;
  double readies = 0;
  double closedWaits = 0;
  int closings = 0;
  double toStills = 0;
  for ([[maybe_unused]] auto _ : state) {
    std::optional<Game::Timing> timing;
    std::string error;
    try {
      Game game;
      change.arrive(game);
      if (!change.isByItself && game.Settle(change.hasArrived)) {
        timing = game.Time(change.request, change.isShown);
      } else if (change.isByItself && game.Settle(change.hasArrived, kNoTime)) {
        timing = game.Time(change.request, change.isShown, game.arrival);
      }
      error = game.error;
    } catch (const std::exception& failure) {
      error = failure.what();
    }
    if (!timing || !error.empty()) {
      state.SkipWithError(error.empty() ? "the screen never stood still, drawn whole" : error.c_str());
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(timing->ready).count());
    longestFrames += timing->longestFrame.count();
    readies += timing->ready.count();
    toStills += timing->toStill.count();
    if (timing->closedWait) {
      closedWaits += timing->closedWait->count();
      ++closings;
    }
  }
  state.counters["longest_frame_ms"] = benchmark::Counter(longestFrames, benchmark::Counter::kAvgIterations);
  state.counters["ready_ms"] = benchmark::Counter(readies, benchmark::Counter::kAvgIterations);
  state.counters["click_to_still_ms"] = benchmark::Counter(toStills, benchmark::Counter::kAvgIterations);
  if (closings > 0) state.counters["closed_wait_ms"] = closedWaits / closings;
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

constexpr int kLargeWidth = 1118;
constexpr int kLargeHeight = 1988;
constexpr int kResizes = 60;
/// Frames after a resize before its frame can count as drawn at the new size.
constexpr int kResizeFrames = 4;

double ResidentMiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// Resizes the window and runs frames until one at the new size is drawn whole with nothing left to make.
bool ResizeAndSettle(Game& game, int width, int height) {
  game.window.Resize(width, height);
  const int framesBefore = game.window.FramesShown();
  int frames = 0;
  return game.RunUntil([&](SteadyClock::time_point, SteadyClock::duration) {
    return ++frames >= kResizeFrames && game.window.FramesShown() > framesBefore &&
           game.window.IsLastFrameWhole() && SpriteRasteriser::Instance().IsIdle();
  });
}

// The memory that a player's resizes leave behind: home enlarged to 1118 by 1988, and then resized 60 times
// between that and sizes near 700 by 1250, each drawn whole at its size. Needs a display of 3840 by 2160, or
// at least one that holds the large window; on a smaller one it is skipped.
void WindowResizes(benchmark::State& state) {
  double first = 0;
  double after = 0;
  for ([[maybe_unused]] auto _ : state) {
    std::string error;
    try {
      Game game;
      SDL_Rect desktop{0, 0, 0, 0};
      if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || desktop.w < kLargeWidth ||
          desktop.h < kLargeHeight) {
        state.SkipWithError(fmt::format("the display is {}x{}, too small for a window of {}x{}", desktop.w,
                                        desktop.h, kLargeWidth, kLargeHeight)
                                .c_str());
        break;
      }
      AtHome(game);
      bool isDrawn = game.Settle(IsOnScreen<UIMainPanel>) && ResizeAndSettle(game, kLargeWidth, kLargeHeight);
      first = ResidentMiB();
      for (int resize = 0; isDrawn && resize < kResizes; ++resize) {
        // Every other size near 700 by 1250, a little different each time, as a hand drags the edge.
        const bool isSmall = resize % 2 == 0;
        const int width = isSmall ? 680 + resize * 7 % 41 : kLargeWidth;
        const int height = isSmall ? 1220 + resize * 13 % 61 : kLargeHeight;
        isDrawn = ResizeAndSettle(game, width, height);
      }
      after = ResidentMiB();
      error = isDrawn ? game.error : "a resized window was never drawn whole";
    } catch (const std::exception& failure) {
      error = failure.what();
    }
    if (!error.empty()) {
      state.SkipWithError(error.c_str());
      break;
    }
  }
  state.counters["rss_first_mib"] = first;
  state.counters["rss_after_mib"] = after;
  state.counters["rss_growth_mib"] = after - first;
}
BENCHMARK(WindowResizes)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace qingya
