// The game as its program launches it, up to the first frame that shows the loading screen whole.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "engine/Engine.h"
#include "engine/Window.h"
#include "engine/system/Application.h"
#include "framework/UIManager.h"
#include "life/Main.h"
#include "life/screens/UILoad.h"
#include "support/TemporaryFolder.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

/// Far more than a launch takes; one that never shows its loading screen fails.
constexpr SteadyClock::duration kLongestWait = std::chrono::seconds(10);
constexpr float kLongestStep = 0.1f;

}  // namespace

int main() {
  using namespace qingya;
  Engine engine;
  Application::Instance().SetDataFolder(MakeTemporaryFolder());
  Window window(engine, "青崖岁录");
  Main::Launch();
  // Frames paced as the game's own loop paces them, so that the workers draw while the game thread waits.
  bool isWhole = false;
  auto last = SteadyClock::now();
  for (const auto limit = last + kLongestWait; !isWhole && SteadyClock::now() < limit;) {
    const auto start = SteadyClock::now();
    window.RunFrame(
        std::min(std::chrono::duration<float>(start - std::exchange(last, start)).count(), kLongestStep));
    isWhole = UIManager::IsShown<UILoad>() && window.IsLastFrameWhole();
    if (!isWhole) window.WaitForNextFrame(start);
  }
  std::filesystem::remove_all(Application::Instance().DataFolder());
  std::_Exit(isWhole ? EXIT_SUCCESS : EXIT_FAILURE);
}
