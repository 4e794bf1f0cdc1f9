// The game as its program launches it, up to the first frame that shows the loading screen.

#include <cstdlib>
#include <filesystem>

#include "engine/Engine.h"
#include "engine/Window.h"
#include "engine/system/Application.h"
#include "framework/UIManager.h"
#include "life/Main.h"
#include "support/TemporaryFolder.h"

int main() {
  using namespace qingya;
  Engine engine;
  Application::Instance().SetDataFolder(MakeTemporaryFolder());
  Window window(engine, "青崖岁录");
  Main::Launch();
  while (UIManager::Panels().empty()) window.RunFrame(1.f / 60);
  std::filesystem::remove_all(Application::Instance().DataFolder());
  std::_Exit(0);
}
