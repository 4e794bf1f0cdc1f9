/*
 * Runs the game in-process on a temporary save folder, with a scripted clock and a seeded random
 * source. Taps, holds and drags are noted and passed to the input, and Step moves the game by one
 * frame, measures it and calls the watcher. Logged errors and failed checks both end in Fail,
 * which collects them without stopping the run, so callers must look at the errors themselves. An
 * engine must exist before any step; Restart swaps it for a new one on the same folder.
 */
#include "PlayRun.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "data/tables/SheetLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/system/Application.h"
#include "engine/system/Random.h"
#include "engine/system/Time.h"
#include "engine/ui/Input.h"
#include "engine/ui/ScrollView.h"
#include "framework/UIManager.h"
#include "life/Main.h"
#include "support/AllRecords.h"
#include "support/TemporaryFolder.h"

namespace qingya {
namespace {

/// 2025-03-05 12:00 in the scripted time zone.
constexpr std::int64_t kFirstLaunch = 1741147200;
constexpr int kUtcOffsetSeconds = 8 * 3600;
constexpr std::size_t kActionsKept = 30;
constexpr int kFramesPerUntimedDrawing = 499;
/// Longer than a launch takes to load the sheets.
constexpr float kLaunchSeconds = 5;

// Goes from the last child to the first, as later siblings lie on top. An inactive or transparent
// node is skipped with all below it, and an outer panel is found before one nested in it.
UIBase* FrontPanelBelow(const Node& parent) {
  for (int i = parent.ChildCount() - 1; i >= 0; --i) {
    const Node& child = parent.Child(i);
    if (!child.IsActive() || child.inputMode == InputMode::Transparent) continue;
    if (UIBase* panel = child.GetComponent<UIBase>()) return panel;
    if (UIBase* panel = FrontPanelBelow(child)) return panel;
  }
  return nullptr;
}

}  // namespace

PlayRun::PlayRun(std::uint64_t diceSeed) : dataFolder(MakeTemporaryFolder()), seed(diceSeed) {
  Log::SetEnabled(false);
  // Set before the launch, so that errors logged while launching count too.
  Log::SetListener([this](Log::Level level, const std::string& line) {
    const auto isInLine = [&](const std::string& text) { return line.find(text) != line.npos; };
    if (level == Log::Level::Error && std::ranges::none_of(expectedErrors, isInLine)) Fail(line);
  });
  Launch(kFirstLaunch);
}

PlayRun::~PlayRun() {
  // The engine goes first, while the listener and the folder are still there for whatever it does
  // on its way out. The listener holds this object and must be gone before it is.
  engine.reset();
  Log::SetListener(nullptr);
  std::error_code ignored;
  std::filesystem::remove_all(dataFolder, ignored);
}

void PlayRun::Launch(std::int64_t clockSeconds) {
  engine.emplace();
  Application::Instance().SetDataFolder(dataFolder);
  Clock::Script(clockSeconds, kUtcOffsetSeconds);
  // The same seed and the same number of frames repeat a launch exactly in its random numbers,
  // while a later launch draws others: seed 3 after 1200 frames gives 1203.
  Random::Seed(seed + frames);
  Main::Launch();
}

void PlayRun::Restart(Exit exit, int hoursLater, const std::function<void()>& meanwhile) {
  Note(exit == Exit::Clean ? "quit and launched again" : "killed and launched again");
  // The time is read before the old engine goes, and the new clock starts from it: 3 hours later
  // adds 10800 seconds.
  const std::int64_t now = Clock::NowMilliseconds() / 1000;
  if (exit == Exit::Clean && engine) engine->Quit();
  engine.reset();
  // No engine exists here, so a Step inside this callback would throw.
  if (meanwhile) meanwhile();
  Launch(now + hoursLater * std::int64_t{3600});
}

bool PlayRun::FinishLaunch() {
  // About 300 frames at 60 a second, and about 50 at 10.
  const int most = static_cast<int>(kLaunchSeconds / frameSeconds);
  for (int frame = 0; frame < most && SheetLibrary::Instance().IsEmpty(); ++frame) Step();
  return !SheetLibrary::Instance().IsEmpty();
}

void PlayRun::SwitchAway() {
  Note("switched away");
  // Every record that has a file is read first, so that one which play has not needed yet is held to the same
  // rule. One without a file is left unread: reading it would write it, which a player's play does not.
  AllRecords::LoadAll();
  Application::Instance().onBackground();
  for (const auto& [name, text] : AllRecords::InMemory()) {
    std::ifstream file(std::filesystem::path(dataFolder) / name);
    const std::string saved(std::istreambuf_iterator<char>(file), {});
    if (saved != text) Fail(fmt::format("{} holds {} and not {}", name, saved, text));
  }
}

bool PlayRun::HasQuit() { return Application::Instance().IsQuitting(); }

void PlayRun::Step(int count) {
  if (!engine) throw std::logic_error("no game is running");
  for (int i = 0; i < count; ++i, ++frames) {
    // Read before the step, because a load can finish within it and its panel then shows in this
    // very frame.
    const bool isLoading = UIManager::IsLoading();
    const auto start = std::chrono::steady_clock::now();
    engine->Step(frameSeconds);
    seconds += static_cast<double>(frameSeconds);
    if (isTiming || frames % kFramesPerUntimedDrawing == 0) drawList.Build(Scene::Instance().Root(), 0.75f);
    const float spent =
        std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (isTiming) frameMilliseconds.push_back(spent);

    for (const UIBase* panel : isLoading ? UIManager::Panels() : std::vector<UIBase*>()) {
      // A panel counts by name and only once, so showing it again never raises the first opening
      // time.
      if (panelsSeen.insert(NameOf(*panel)).second)
        firstOpeningMilliseconds = std::max(firstOpeningMilliseconds, spent);
    }
    // Called when the seconds already include this frame.
    if (onFrame) onFrame();
  }
}

bool PlayRun::Tap(Node& control) {
  const std::optional<Vec2> point = Player::PointOn(control);
  if (!point) return false;
  // The count, the option's words and the path are taken before the tap, which may remove the
  // control.
  ++taps[control.name];
  if (control.name == "optionItem") lastChoice = Player::TextOf(control);
  TapAt(*point, PathOf(control));
  return true;
}

bool PlayRun::Tap(std::string_view path) {
  // Stops at the first match that a tap reaches, so at most one control is tapped.
  return std::ranges::any_of(Player::FindAll(path), [this](Node* control) { return Tap(*control); });
}

void PlayRun::TapAt(Vec2 point, const std::string& what) {
  Note(fmt::format("tapped {} at {:.0f},{:.0f}", what, point.x, point.y));
  player.TapAt(point);
}

// The point is fixed at the start and used for the release too. A hold is left out of the tap
// counts and the last choice.
void PlayRun::Hold(Node& control, float time) {
  const std::optional<Vec2> point = Player::PointOn(control);
  if (!point) return Note(fmt::format("cannot hold {}", PathOf(control)));
  Note(fmt::format("held {} for {:.2f} s", PathOf(control), time));
  Input::Instance().Press(*point);
  Wait(time);
  Input::Instance().Release(*point);
  Step();
}

void PlayRun::Drag(Vec2 from, Vec2 to) {
  Note(fmt::format("dragged from {:.0f},{:.0f} to {:.0f},{:.0f}", from.x, from.y, to.x, to.y));
  player.Drag(from, to);
}

void PlayRun::ScrollTowards(const ScrollView& list, const Node& part) {
  const Vec2 centre = list.GetNode().WorldRect().Center();
  Input::Instance().Move(centre);
  Input::Instance().TurnWheel({0, part.WorldRect().Center().y > centre.y ? 1.f : -1.f});
}

UIBase* PlayRun::FrontPanel() { return FrontPanelBelow(Scene::Instance().Root()); }

// Climbs to the nearest panel and leaves out nameless nodes: a button "quit" in a nameless box on
// UIGame gives "UIGame/quit".
std::string PlayRun::PathOf(const Node& node) {
  const Node* parent = node.Parent();
  if (node.GetComponent<UIBase>() || !parent) return node.name;
  return node.name.empty() ? PathOf(*parent) : PathOf(*parent) + "/" + node.name;
}

void PlayRun::Note(const std::string& action) {
  if (lastActions.size() == kActionsKept) lastActions.pop_front();
  lastActions.push_back(fmt::format("{:9.2f} s  {}", Seconds(), action));
}

void PlayRun::Fail(const std::string& problem) {
  errors.push_back(problem);
  fmt::print("seed {}, at {:.2f} s: {}\n", seed, Seconds(), problem);
  // The actions are printed for the first error alone, since later ones often follow from it.
  if (errors.size() == 1) PrintLastActions();
}

void PlayRun::PrintLastActions() const {
  for (const std::string& action : lastActions) fmt::print("{}\n", action);
}

}  // namespace qingya
