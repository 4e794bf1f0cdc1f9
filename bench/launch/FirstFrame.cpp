// The game as its program launches it, up to the first frame that shows the loading screen whole.

#include <cstdlib>
#include <filesystem>

#include "engine/Engine.h"
#include "engine/Window.h"
#include "engine/system/Application.h"
#include "framework/UIManager.h"
#include "life/Main.h"
#include "life/screens/UILoad.h"
#include "support/TemporaryFolder.h"

namespace {

/// Far more than a launch takes; one that never shows its loading screen fails.
constexpr int kMostFrames = 600;

}  // namespace

int main() {
  using namespace qingya;
  Engine engine;
  Application::Instance().SetDataFolder(MakeTemporaryFolder());
  Window window(engine, "青崖岁录");
  Main::Launch();
  int frames = 0;
  for (; frames < kMostFrames && !(UIManager::IsShown<UILoad>() && window.IsLastFrameWhole()); ++frames)
    window.RunFrame(1.f / 60);
  std::filesystem::remove_all(Application::Instance().DataFolder());
  std::_Exit(frames < kMostFrames ? EXIT_SUCCESS : EXIT_FAILURE);
}
