/*
 * Starts the program again and again on one data folder and checks what the player meets before
 * play: consent, loading, the wizard or the home screen, the offer to resume a life, and notices
 * about damaged saves or content. RestartEngine followed by Launch stands for closing and
 * reopening the game, so whatever must survive has to reach the disk. Records and assets are
 * prepared before Launch, which reads them. FirstScreen and the fixture built on it begin with
 * consent given, while Shell opens single screens without a launch.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "data/records/AccountRecords.h"
#include "data/records/GameData.h"
#include "data/records/InheritSave.h"
#include "data/records/PlayerRecords.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Mixer.h"
#include "engine/system/Application.h"
#include "growth/screens/UIRoleCreation.h"
#include "life/Main.h"
#include "life/screens/UIGame.h"
#include "life/screens/UILoad.h"
#include "life/screens/UIMainPanel.h"
#include "life/screens/UIMessage.h"
#include "life/screens/UIPrivacyMessage.h"
#include "life/screens/UISaveNotice.h"
#include "life/screens/UISwitch.h"
#include "meta/screens/UISign.h"
#include "platform/SDKManager.h"
#include "support/FakeServices.h"
#include "support/FixtureTables.h"
#include "support/GameTest.h"
#include "support/Lives.h"

namespace qingya {
namespace {

using testing::HasSubstr;
using StartUp = GameTest;

TEST_F(StartUp, ConsentIsAskedUntilItIsGiven) {
  Launch();
  // Refusing quits and stores nothing, so the next launch has to ask again. The confirmation
  // further down is stored, which the third launch proves by showing no dialog.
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

TEST_F(StartUp, ASecondCopyOnTheSameFolderSaysTheGameIsRunningAndQuitsWritingNothing) {
  Launch();
  player.Tap("UIPrivacyMessage/confirm");
  Wait(1);
  // The engine lets go of the folder here, so that the test can take the lock itself in the role
  // of the other copy.
  RestartEngine();
  // The first copy of the game, which holds the folder.
  const int first = open(dataFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The lock is requested without waiting, so the assertion fails at once if the engine still
  // holds the folder. A flock belongs to the open file description, which is why it also shuts out
  // the engine although both run in one process.
  ASSERT_EQ(flock(first, LOCK_EX | LOCK_NB), 0);
  // Maps each file name to its full content, so the later comparison notices files that were
  // added, removed or rewritten.
  const auto files = [this] {
    std::map<std::string, std::string> all;
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder))
      all[entry.path().filename()] = ReadFile(entry.path()).value_or("");
    return all;
  };
  const auto before = files();
  // Guards the comparison at the end: with an almost empty folder, equal snapshots would prove
  // little.
  ASSERT_GE(before.size(), 3u);

  Launch();
  ASSERT_TRUE(WaitUntil([] { return Player::Sees("青崖岁录已经在运行了"); }));
  Wait(0.5f);
  Shot("UIMessage_already_running");
  // There is no choice to offer here, so the dialog can just be confirmed, and that quits.
  EXPECT_FALSE(Player::CanTap("UIMessage/cancel"));
  player.Tap("UIMessage/confirm");
  EXPECT_TRUE(Application::Instance().IsQuitting());
  // The second snapshot is taken after the engine has shut down, so that anything it writes on its
  // way out is caught as well. The lock is held until then.
  RestartEngine();
  EXPECT_EQ(files(), before);
  close(first);
}

TEST_F(StartUp, ThePolicyLinkSaysWhereThePageIsWhenNoBrowserOpensIt) {
  std::vector<std::string> opened;
  // Replaces the real opener, so no browser starts, and reports success. The hint must appear all
  // the same, because an accepted request does not prove that a page came up.
  Application::Instance().urlOpener = [&](const std::string& url) {
    opened.push_back(url);
    return true;
  };
  Launch();
  Wait(0.5f);
  const float top = Player::Find("UIPrivacyMessage/dialog").WorldRect().max.y;
  player.Tap("UIPrivacyMessage/click");
  Step();
  // The hint makes the dialog's text longer. Its top edge must not move, so the added height has
  // to go elsewhere.
  EXPECT_FLOAT_EQ(Player::Find("UIPrivacyMessage/dialog").WorldRect().max.y, top)
      << "it would cover the tagline";
  EXPECT_EQ(opened, std::vector{SDKManager::PrivacyPolicyURL()});
  EXPECT_THAT(Player::TextOf("UIPrivacyMessage/place"), testing::HasSubstr("若浏览器没有打开"));

  // With an opener that reports failure the text changes and gives the path of the local page, so
  // the player can open it by hand.
  Application::Instance().urlOpener = [](const std::string&) { return false; };
  player.Tap("UIPrivacyMessage/click");
  EXPECT_THAT(Player::TextOf("UIPrivacyMessage/place"), testing::HasSubstr("未能打开浏览器"));
  EXPECT_THAT(Player::TextOf("UIPrivacyMessage/place"),
              testing::HasSubstr(Assets::Folder() + "/privacy.html"));
  Shot("UIPrivacyMessage-noBrowser");
  player.Tap("UIPrivacyMessage/confirm");
  Wait(0.5f);
  EXPECT_TRUE(Player::CanTap("UILoad/start"));
  // The opener belongs to the shared Application instance, so the test takes its replacement out
  // again.
  Application::Instance().urlOpener = nullptr;
}

TEST_F(StartUp, InheritingRewritesOnlyASaveThatExists) {
  // On an empty folder inheriting must not create a save.
  InheritSave();
  EXPECT_FALSE(RecordFile::Exists("GameData"));

  PlayerDataManager::AddAtma(AwardSourceType::Test, 7);
  // Each restart drops the records held in memory, so the checks below see what is on disk.
  // GameData then exists, BoxData, which nobody wrote, still does not, and the 7 Atma are intact.
  RestartEngine();
  InheritSave();
  RestartEngine();
  EXPECT_TRUE(RecordFile::Exists("GameData"));
  EXPECT_FALSE(RecordFile::Exists("BoxData"));
  EXPECT_EQ(PlayerDataManager::Data().Atma, 7);
}

class FirstScreen : public GameTest {
 protected:
  // Consent counts as given, so the loading screen goes on without a dialog that nobody would
  // answer.
  FirstScreen() { SDKDataManager::SetShowPrivacy(true); }

  /// Starts the program anew, and waits until the loading screen has gone.
  void Relaunch() {
    RestartEngine();
    // The services go in again after each restart and before Launch. The object itself belongs to
    // the fixture, so its settings and its list of events outlast the restart.
    services.Install();
    Launch();
    // A failing ASSERT leaves just this helper. The test that called it carries on with its next
    // line.
    ASSERT_TRUE(WaitUntil([] { return !UIManager::GetBase<UILoad>(); }));
    Wait(0.3f);
  }
  // Counts over all launches of the test so far, not just the latest.
  auto TimesTracked(const std::string& event) const { return std::ranges::count(services.tracked, event); }

  FakeServices services;
};

TEST_F(FirstScreen, OnlyTheVeryFirstLaunchLeadsStraightToTheWizard) {
  Relaunch();
  EXPECT_TRUE(UIManager::IsShown<UIRoleCreation>());
  EXPECT_FALSE(UIManager::GetBase<UISign>());

  // The first launch has been recorded, so the second goes to the home screen and puts the sign-in
  // on top. Once that is closed, an unfinished life would be offered, and here there is none.
  Relaunch();
  EXPECT_TRUE(UIManager::IsShown<UIMainPanel>());
  EXPECT_EQ(Mixer::Instance().Music(), "home");
  player.Tap("UISign/close");
  Wait(0.3f);
  EXPECT_FALSE(UIManager::GetBase<UIMessage>()) << "no life is unfinished";
}

TEST_F(FirstScreen, AFailedLoginBringsTheStartButtonBack) {
  services.remembersLogin = false;
  // Holds one failure, which the first login uses up. The tap on the start button therefore meets
  // an empty list and succeeds.
  services.loginErrors = {1};
  services.Install();
  Launch();
  ASSERT_TRUE(WaitUntil([&] { return services.loginErrors.empty(); }));
  player.Tap("UILoad/start");
  EXPECT_TRUE(WaitFor<UIRoleCreation>());
}

TEST_F(FirstScreen, MilestonesAreReportedOnceAndTheLaunchOnceADay) {
  Relaunch();
  // Twelve minutes pass the mark of 10 but not that of 15. The wait afterwards gives the running
  // game time to notice the jump.
  SkipClock(12 * 60L);
  Wait(10);
  EXPECT_EQ(TimesTracked("time:time_10min"), 1);
  EXPECT_EQ(TimesTracked("time:time_15min"), 0);

  // The same day adds no second launch event. A full day later the count becomes 2, while guide_5
  // stays at 1 over all three launches.
  Relaunch();
  EXPECT_EQ(TimesTracked("dau:dau"), 1);
  SkipClock(24 * 3600L);
  Relaunch();
  EXPECT_EQ(TimesTracked("dau:dau"), 2);
  EXPECT_EQ(TimesTracked("guide:guide_5"), 1);
}

TEST_F(FirstScreen, TheFirstScreenTellsOfAResetSaveAndPlayTellsOfSavingThatFails) {
  Relaunch();
  Relaunch();
  player.Tap("UISign/close");
  // Cuts the files off in the middle of a JSON string. Each stream is a temporary that closes at
  // the end of its statement, so the damage is on disk before the restart.
  for (const char* file : {"/HistoryData.dat", "/GameData.dat"})
    std::ofstream(dataFolder + file) << "{\"lost";
  Relaunch();
  EXPECT_TRUE(TakeError("HistoryData存档读取错误，重置该存档"));
  EXPECT_TRUE(TakeError("GameData存档读取错误，重置该存档"));
  ASSERT_TRUE(WaitFor<UISaveNotice>());
  const std::string told = player.TextOf("UISaveNotice/des");
  // A record that cannot be read is reset, but its old content is kept under a numbered name,
  // which the notice gives together with the folder.
  for (const char* copy : {"HistoryData.dat.1.bad", "GameData.dat.1.bad"}) EXPECT_THAT(told, HasSubstr(copy));
  EXPECT_THAT(told, HasSubstr(dataFolder));
  Shot("UISaveNotice");
  player.Tap("UISaveNotice/confirm");
  Wait(0.5f);
  EXPECT_FALSE(UIManager::IsShown<UISaveNotice>());

  std::filesystem::remove_all(dataFolder);
  // With a plain file where the folder was, no record can be written below that path. The Atma
  // added next gives the game something to save, and the wait leaves time for the attempt to fail.
  std::ofstream(dataFolder) << "a file in the folder's place";
  PlayerDataManager::AddAtma(AwardSourceType::Test, 1);
  Wait(3.5f);
  ASSERT_TRUE(WaitFor<UISaveNotice>());
  EXPECT_THAT(player.TextOf("UISaveNotice/des"), HasSubstr("存档保存失败"));
  Shot("UISaveNoticeFailing");
  std::filesystem::remove(dataFolder);
  EXPECT_TRUE(TakeError("存档写入失败"));
}

TEST_F(FirstScreen, TheNoticeOfEveryRecordResetAtOnceStaysInItsBoxAndCanBeReadToTheEnd) {
  Relaunch();
  Relaunch();
  player.Tap("UISign/close");
  int damaged = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dataFolder)) {
    // Leaves other files in the folder alone, so damaged counts just the records.
    if (entry.path().extension() != ".dat") continue;
    std::ofstream(entry.path()) << "{\"lost";
    ++damaged;
  }
  // Makes sure that the notice is long enough for its scrolling to matter.
  ASSERT_GE(damaged, 10);
  // Relaunch cannot be used here: it waits for the loading screen to go, and the consent dialog,
  // back after the loss of its record, holds that up until it is confirmed.
  RestartEngine();
  services.Install();
  Launch();
  player.Tap("UIPrivacyMessage/confirm");  // its consent was among the records
  ASSERT_TRUE(WaitFor<UISaveNotice>());
  Wait(0.5f);
  EXPECT_TRUE(TakeError("存档读取错误，重置该存档"));
  Shot("UISaveNoticeMany");
  EXPECT_TRUE(Player::CanTap("UISaveNotice/confirm"));
  // The last paragraph is reached by scrolling.
  const Vec2 middle = Player::Find("UISaveNotice/scroll").WorldPosition();
  // World y grows upwards, so each drag pulls the text up by 250 and uncovers what lies below. Six
  // of them are meant to reach the end.
  for (int drag = 0; drag < 6; ++drag) player.Drag(middle, middle + Vec2{0, 250});
  Wait(1);
  Shot("UISaveNoticeManyEnd");
  player.Tap("UISaveNotice/confirm");
  Wait(0.5f);
  EXPECT_FALSE(UIManager::IsShown<UISaveNotice>());
}

TEST_F(FirstScreen, OnlyAnImposedDesignVariantIsStored) {
  // The case that stores nothing comes first, since a B stored earlier would still be there:
  // nothing resets the record between the two.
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
    // A new player would be sent to the wizard. With this off, the launch reaches the home screen,
    // where the unfinished life is offered.
    PlayerDataManager::SetIsNewPlayer(false);
    // The life is begun before the first Relaunch, so each test finds it through the save and not
    // in memory.
    StartLife(5, kAge);
  }

  // Answers the two dialogs in their fixed order: the sign-in has to be closed before the question
  // about the life appears. The button is a node name in UIMessage: close, confirm or cancel.
  void RelaunchAndAnswer(const std::string& button) {
    Relaunch();
    EXPECT_FALSE(UIManager::IsShown<UIMessage>()) << "the sign-in comes first";
    player.Tap("UISign/close");
    player.Tap("UIMessage/" + button);
  }
};

TEST_F(UnfinishedLife, ItIsOfferedAtEveryLaunchUntilItIsResumed) {
  // Closing the dialog decides nothing, so the life remains and the next launch asks again.
  RelaunchAndAnswer("close");
  RelaunchAndAnswer("confirm");
  ASSERT_TRUE(WaitFor<UIGame>());
  // Compared with at least, since a resumed story may already have moved past the stored age.
  EXPECT_GE(GameDataManager::Data().age, kAge);
  EXPECT_FALSE(UIManager::GetBase<UIMainPanel>());
}

TEST_F(UnfinishedLife, CancellingWipesItWithoutPay) {
  RelaunchAndAnswer("cancel");
  EXPECT_FALSE(GameDataManager::Data().IsLifeInProgress());
  // A life that was settled would have paid Atma. Cancelling has to skip that.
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
  // The position is taken before the first tap, because that tap closes the dialog. The second one
  // then lands on the same spot, as a quick finger would.
  const Vec2 confirm = Player::Find("confirm").WorldRect().Center();
  player.TapAt(confirm);
  player.TapAt(confirm);
  EXPECT_EQ(confirmed, 1);
}

TEST_F(Shell, TheCurtainTakesAllInputFromItsRequestUntilItHasOpened) {
  Open<UIMessage>().Init("", "", [] { ADD_FAILURE() << "a tap went through the curtain"; });
  const Vec2 confirm = Player::Find("confirm").WorldRect().Center();
  bool isOpen = false;
  // The taps start in the frame of the request, while the dialog is still there beneath the
  // curtain. Its callback fails the test if one gets through, and by the end the dialog has been
  // destroyed.
  UISwitch::ChangeTo<UILoad>(UISwitch::DestroyScreens, {}, [&] { isOpen = true; });
  for (int frame = 0; frame < 22; ++frame) player.TapAt(confirm);
  Shot("UISwitch");
  ASSERT_TRUE(WaitUntil([&] { return isOpen; }));
  EXPECT_FALSE(UIManager::GetBase<UIMessage>());
  EXPECT_TRUE(UIManager::IsShown<UILoad>());
}

/// A launch with one shipped file damaged, as a player's disk might have it.
class BrokenContent : public GameTest {
 protected:
  // Consent given and no new player: the launch would run to the home screen without a tap, so
  // whatever stops it comes from the damaged file.
  BrokenContent() {
    SDKDataManager::SetShowPrivacy(true);
    PlayerDataManager::SetIsNewPlayer(false);
    services.Install();
  }

  // Reads a file as it lies on disk. The result is dereferenced unchecked, so the key must name an
  // existing asset.
  static std::string Shipped(AssetKind kind, std::string_view key) {
    return *ReadFile(Assets::Instance().PathOf(kind, key));
  }

  FakeServices services;
};

TEST_F(BrokenContent, AMissingPictureIsLeftOutAndTheScreenStillOpens) {
  Assets::Instance().Withdraw(AssetKind::Sprite, "bg_title");
  Launch();
  ASSERT_TRUE(WaitFor<UILoad>(1));
  Shot("UILoad_without_backdrop");
  // The error gives the layout and the line that uses the picture. The screen opens without it and
  // the launch still reaches home.
  EXPECT_TRUE(TakeError("UILoad.xml:2: there is no sprite \"bg_title\""));
  EXPECT_TRUE(WaitFor<UIMainPanel>());
}

TEST_F(BrokenContent, AScreenThatCannotOpenNamesItsFileAndOffersToQuit) {
  const std::string layout = Shipped(AssetKind::Layout, "UIMainPanel");
  // Half of the layout is no longer well-formed XML, so the panel cannot be built. Unlike a lost
  // picture this stops the game, and the dialog leaves quitting as the one way out.
  Assets::Instance().Provide(AssetKind::Layout, "UIMainPanel", layout.substr(0, layout.size() / 2));
  Launch();
  ASSERT_TRUE(WaitUntil([] { return Player::Sees("layouts/home/UIMainPanel.xml\n已损坏"); }));
  Wait(0.5f);
  Shot("UIMessage_broken_layout");
  EXPECT_TRUE(TakeError("UIMainPanel.xml:"));
  EXPECT_TRUE(TakeError("the panel UIMainPanel cannot be opened"));
  EXPECT_FALSE(Player::CanTap("UIMessage/cancel"));
  player.Tap("UIMessage/confirm");
  EXPECT_TRUE(Application::Instance().IsQuitting());
}

TEST_F(BrokenContent, AnEmptySheetThatPlayNeedsIsNamedAtLoad) {
  Assets::Instance().Provide(AssetKind::Table, "main", "");
  Launch();
  ASSERT_TRUE(WaitUntil([] { return Player::Sees("tables/story/main.csv\n是空的"); }));
  // Time enough for a launch that wrongly went on to open the home screen over the notice.
  Wait(3);
  Shot("UIMessage_empty_sheet");
  EXPECT_TRUE(Player::Sees("tables/story/main.csv\n是空的")) << "nothing covers the notice";
  EXPECT_FALSE(UIManager::GetBase<UIMainPanel>());
  EXPECT_TRUE(TakeError("tables/story/main.csv has no rows"));
  player.Tap("UIMessage/confirm");
  EXPECT_TRUE(Application::Instance().IsQuitting());
}

}  // namespace
}  // namespace qingya
