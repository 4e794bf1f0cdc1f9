#include "data/records/AccountRecords.h"
#include "data/records/GameData.h"
#include "data/records/InheritSave.h"
#include "data/records/PlayerRecords.h"
#include "engine/audio/Mixer.h"
#include "engine/system/Application.h"
#include "growth/screens/UIRoleCreation.h"
#include "life/Main.h"
#include "life/screens/UIGame.h"
#include "life/screens/UILoad.h"
#include "life/screens/UIMainPanel.h"
#include "life/screens/UIMessage.h"
#include "life/screens/UIPrivacyMessage.h"
#include "life/screens/UISwitch.h"
#include "meta/screens/UISign.h"
#include "support/FakeServices.h"
#include "support/FixtureTables.h"
#include "support/GameTest.h"
#include "support/Lives.h"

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

TEST_F(StartUp, InheritingRewritesOnlyASaveThatExists) {
  InheritSave();
  EXPECT_FALSE(RecordFile::Exists("GameData"));

  PlayerDataManager::AddAtma(AwardSourceType::Test, 7);
  RestartEngine();
  InheritSave();
  RestartEngine();
  EXPECT_TRUE(RecordFile::Exists("GameData"));
  EXPECT_FALSE(RecordFile::Exists("BoxData"));
  EXPECT_EQ(PlayerDataManager::Data().Atma, 7);
}

class FirstScreen : public GameTest {
 protected:
  FirstScreen() { SDKDataManager::SetShowPrivacy(true); }

  /// Starts the program anew, and waits until the loading screen has gone.
  void Relaunch() {
    RestartEngine();
    services.Install();
    Launch();
    ASSERT_TRUE(WaitUntil([] { return !UIManager::GetBase<UILoad>(); }));
    Wait(0.3f);
  }
  auto TimesTracked(const std::string& event) const { return std::ranges::count(services.tracked, event); }

  FakeServices services;
};

TEST_F(FirstScreen, OnlyTheVeryFirstLaunchLeadsStraightToTheWizard) {
  Relaunch();
  EXPECT_TRUE(UIManager::IsShown<UIRoleCreation>());
  EXPECT_FALSE(UIManager::GetBase<UISign>());

  Relaunch();
  EXPECT_TRUE(UIManager::IsShown<UIMainPanel>());
  EXPECT_EQ(Mixer::Instance().Music(), "home");
  player.Tap("UISign/close");
  Wait(0.3f);
  EXPECT_FALSE(UIManager::GetBase<UIMessage>()) << "no life is unfinished";
}

TEST_F(FirstScreen, AFailedLoginBringsTheStartButtonBack) {
  services.remembersLogin = false;
  services.loginErrors = {1};
  services.Install();
  Launch();
  ASSERT_TRUE(WaitUntil([&] { return services.loginErrors.empty(); }));
  player.Tap("UILoad/start");
  EXPECT_TRUE(WaitFor<UIRoleCreation>());
}

TEST_F(FirstScreen, MilestonesAreReportedOnceAndTheLaunchOnceADay) {
  Relaunch();
  SkipClock(12 * 60L);
  Wait(10);
  EXPECT_EQ(TimesTracked("time:time_10min"), 1);
  EXPECT_EQ(TimesTracked("time:time_15min"), 0);

  Relaunch();
  EXPECT_EQ(TimesTracked("dau:dau"), 1);
  SkipClock(24 * 3600L);
  Relaunch();
  EXPECT_EQ(TimesTracked("dau:dau"), 2);
  EXPECT_EQ(TimesTracked("guide:guide_5"), 1);
}

TEST_F(FirstScreen, OnlyAnImposedDesignVariantIsStored) {
  for (const auto& [isImposed, stored] : {std::pair{"false", ""}, {"true", "B"}}) {
    FixtureTables::Install("gameABVersions",
                           fmt::format("ID,defaultVersion,isConstraintVersion\n1,B,{}", isImposed));
    Main::GetABSetting();
    EXPECT_EQ(PlayerDataManager::GetGameVersion(), stored);
  }
}

class UnfinishedLife : public FirstScreen {
 protected:
  static constexpr int kAge = 20;

  UnfinishedLife() {
    FixtureTables::UseShipped();
    PlayerDataManager::SetIsNewPlayer(false);
    StartLife(5, kAge);
  }

  void RelaunchAndAnswer(const std::string& button) {
    Relaunch();
    EXPECT_FALSE(UIManager::IsShown<UIMessage>()) << "the sign-in comes first";
    player.Tap("UISign/close");
    player.Tap("UIMessage/" + button);
  }
};

TEST_F(UnfinishedLife, ItIsOfferedAtEveryLaunchUntilItIsResumed) {
  RelaunchAndAnswer("close");
  RelaunchAndAnswer("confirm");
  ASSERT_TRUE(WaitFor<UIGame>());
  EXPECT_GE(GameDataManager::Data().age, kAge);
  EXPECT_FALSE(UIManager::GetBase<UIMainPanel>());
}

TEST_F(UnfinishedLife, CancellingWipesItWithoutPay) {
  RelaunchAndAnswer("cancel");
  EXPECT_FALSE(GameDataManager::Data().IsLifeInProgress());
  EXPECT_EQ(PlayerDataManager::Data().Atma, 0);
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
