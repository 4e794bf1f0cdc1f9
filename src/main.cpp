#include "life/Main.h"

#include <fmt/core.h>

#include <cstdlib>

#include "engine/Engine.h"
#include "engine/Window.h"
#include "meta/screens/UITest.h"

int main() {
  using namespace qingya;
  constexpr bool kIsDeveloperBuild = QINGYA_DEVELOPER_PANEL;
  Log::SetEnabled(kIsDeveloperBuild);
  try {
    Engine engine;
    Window window(engine, "青崖岁录");
    Main::Launch();
    if (kIsDeveloperBuild) UITest::OpenOnKey();
    window.Run();
  } catch (const std::exception& failure) {
    fmt::print(stderr, "qingya: {}\n", failure.what());
    return EXIT_FAILURE;
  }
}
