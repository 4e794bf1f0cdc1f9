/*
 * Brings up the game for a test, running two frames after either kind of start, and checks the
 * labels on its screens.
 */
#include "support/GameTest.h"

#include <cstdlib>

#include "engine/render/DrawList.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Text.h"
#include "life/Main.h"
#include "support/Screens.h"

namespace qingya {

void GameTest::SetUpScreens() {
  qingya::SetUpScreens();
  Step(2);
}

void GameTest::Launch() {
  Main::Launch();
  Step(2);
}

void GameTest::Shot(const std::string& name) {
  Node& root = Scene::Instance().Root();
  for (Text* label : Player::Labels(root)) {
    EXPECT_FALSE(label->IsOverflowing()) << name << ": \"" << label->GetText() << "\" does not fit its box";
  }
  if (const char* folder = std::getenv("QINGYA_SHOTS")) {
    EXPECT_TRUE(TakeScreenshot().SavePng(fmt::format("{}/{}.png", folder, name)));
  } else {
    // Without a folder the scene is still turned into a draw list, so that code runs too.
    DrawList().Build(root, 0.5f);
  }
}

}  // namespace qingya
