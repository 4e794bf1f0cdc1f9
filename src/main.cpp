#include "life/Main.h"

#include <fmt/core.h>

#include <cstdlib>

#include "data/records/RecordFile.h"
#include "engine/Engine.h"
#include "engine/Window.h"
#include "meta/screens/UITest.h"

int main() {
  using namespace qingya;
  constexpr bool kIsDeveloperBuild = QINGYA_DEVELOPER_PANEL;
  Log::SetEnabled(kIsDeveloperBuild);
  try {
    Engine engine;
    // Beside the saves, so that a player who reports a lost save can send it along. A copy of the game
    // started while another runs on the folder writes nothing there: it only says so and quits.
    if (RecordFile::ClaimFolder()) Log::SetFile("qingya.log");
    Window window(engine, "青崖岁录");
    Main::Launch();
    if (kIsDeveloperBuild) UITest::OpenOnKey();
    window.Run();
  } catch (const std::exception& failure) {
    Log::Error("游戏中止:{}", failure.what());
    fmt::print(stderr, "qingya: {}\n", failure.what());
    return EXIT_FAILURE;
  }
}
