#include "engine/system/Application.h"
#include "life/screens/UILoad.h"
#include "life/screens/UIMessage.h"
#include "life/screens/UIPrivacyMessage.h"
#include "life/screens/UISwitch.h"
#include "support/GameTest.h"

namespace qingya {
namespace {

using StartUp = GameTest;

TEST_F(StartUp, ConsentIsAskedUntilItIsGiven) {
  Launch();
  player.Tap("UIPrivacyMessage/cancel");
  EXPECT_TRUE(Application::Instance().IsQuitting());

  RestartEngine();
  Launch();
  Wait(0.5f);
  Shot("UIPrivacyMessage");
  player.Tap("UIPrivacyMessage/confirm");
  Wait(0.5f);
  EXPECT_TRUE(Player::CanTap("UILoad/start"));
  Shot("UILoad");

  RestartEngine();
  Launch();
  Wait(0.5f);
  EXPECT_FALSE(UIManager::GetBase<UIPrivacyMessage>());
}

class Shell : public GameTest {
 protected:
  Shell() { SetUpScreens(); }
};

TEST_F(Shell, ADoubleTapAnswersADialogOnce) {
  int confirmed = 0;
  Open<UIMessage>().Init("上次旅途尚未完结，是否继续？", "继续游戏", [&] { ++confirmed; });
  UIManager::ShowMessage("背包位置达到上限");
  Wait(0.4f);
  Shot("UIMessage");
  const Vec2 confirm = Player::Find("confirm").WorldRect().Center();
  player.TapAt(confirm);
  player.TapAt(confirm);
  EXPECT_EQ(confirmed, 1);
}

TEST_F(Shell, TheCurtainTakesAllInputFromItsRequestUntilItHasOpened) {
  Open<UIMessage>().Init("", "", [] { ADD_FAILURE() << "a tap went through the curtain"; });
  const Vec2 confirm = Player::Find("confirm").WorldRect().Center();
  bool isOpen = false;
  UISwitch::ChangeTo<UILoad>(UISwitch::DestroyScreens, {}, [&] { isOpen = true; });
  for (int frame = 0; frame < 22; ++frame) player.TapAt(confirm);
  Shot("UISwitch");
  ASSERT_TRUE(WaitUntil([&] { return isOpen; }));
  EXPECT_FALSE(UIManager::GetBase<UIMessage>());
  EXPECT_TRUE(UIManager::IsShown<UILoad>());
}

}  // namespace
}  // namespace qingya
