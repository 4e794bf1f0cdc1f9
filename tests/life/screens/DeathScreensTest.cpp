/*
 * Checks that a life is settled once, when UIDiePopup opens, whatever the player does next:
 * visiting the record, watching a video, going home or losing the game in a crash. The popup pays
 * and clears the life, so the tests note the balance right after opening it and compare later. The
 * last test covers the rewards for realms reached, which are likewise paid once each.
 */
#include "data/records/DramaData.h"
#include "data/records/HistoryData.h"
#include "data/records/RewardRecords.h"
#include "life/screens/UIDiePopup.h"
#include "life/screens/UIDramaLife.h"
#include "life/screens/UIDramaRecord.h"
#include "life/screens/UIEndingPopup.h"
#include "life/screens/UIGame.h"
#include "life/screens/UIMainPanel.h"
#include "support/Lives.h"
#include "support/RewardScreenTest.h"

namespace qingya {
namespace {

class DeathScreens : public RewardScreenTest {
 protected:
  DeathScreens() { StartLife(10, 66); }
};

TEST_F(DeathScreens, ThePaymentSurvivesClosingTheGameOnTheDeathScreen) {
  Open<UIDiePopup>();
  const int shown = std::stoi(Player::TextOf("soulStone"));
  // A payment of zero would make the comparison after the restart meaningless.
  ASSERT_GT(shown, 0);
  // A crash gives no chance to save on the way out, so the payment and the end of the life must
  // already be on disk.
  RestartEngine(Exit::Crash);
  EXPECT_EQ(Soul(), shown);
  EXPECT_FALSE(GameDataManager::Data().IsLifeInProgress());
}

TEST_F(DeathScreens, AVisitToTheRecordSettlesNothingAgain) {
  // Stands for one earlier life with a best age of 100, so this death brings the count to 2. A
  // second settlement on the way back would make it 3.
  HistoryDataManager::AddPlayCount();
  HistoryDataManager::SetMaxAge(100);
  Open<UIDiePopup>();
  Shot("UIDiePopup");
  // The text of the whole popup is compared, so any figure worked out anew after the visit would
  // show.
  const std::string settled = Player::TextOf("UIDiePopup");
  const int paid = Soul();

  player.Tap("dramaRecord");
  player.TapText("姻缘");
  EXPECT_TRUE(Player::Has("UIDramaRecord/role"));
  EXPECT_FALSE(Player::Has("UIDramaRecord/main"));
  Wait(0.3f);
  Shot("UIDramaRecord");
  player.Tap(Panel<UIDramaRecord>().close->GetNode());
  EXPECT_EQ(Player::TextOf("UIDiePopup"), settled);
  EXPECT_EQ(HistoryDataManager::Data().playCount, 2);
  EXPECT_EQ(Soul(), paid);
}

TEST_F(DeathScreens, TheRecordOpenedFromTheDeathScreenShowsTheLifeJustEnded) {
  FixtureTables::Install("zx_1", "ID,Des,Option1,Option2\na,岔路口,向左,向右\nb,无事");
  GameDataManager::Data().mood = 70;
  // Must be in place before the popup opens, since the settlement empties this list. The record
  // screen then has to show the life just ended from what was kept of it: mood 70%, both years,
  // and 向右 for selectIndex 2.
  DramaRecordDataManager::Data().passMainEvent = {{.id = "a", .table = "zx_1", .date = 7, .selectIndex = 2},
                                                  {.id = "b", .table = "zx_1", .date = 8}};
  Open<UIDiePopup>();
  ASSERT_TRUE(DramaRecordDataManager::Data().passMainEvent.empty());

  player.Tap("dramaRecord");
  ASSERT_TRUE(WaitFor<UIDramaRecord>());
  Wait(0.3f);
  EXPECT_TRUE(Player::Sees("70%") && Player::Sees("【灵历7年】") && Player::Sees("选择了：向右"));
  EXPECT_TRUE(Player::Sees("【灵历8年】"));
  Shot("UIDramaRecord-ended");
  player.Tap(Panel<UIDramaRecord>().close->GetNode());
  // Showing the ended life must not put it back among the records once the screen is closed.
  EXPECT_TRUE(DramaRecordDataManager::Data().passMainEvent.empty());
  EXPECT_FALSE(GameDataManager::Data().IsLifeInProgress());
}

TEST_F(DeathScreens, TheRecordOfALivingCharacterClosesOntoTheLife) {
  // Opened without a death before it, the record leads back into the running life and is itself
  // destroyed.
  Open<UIDramaRecord>();
  player.Tap("close2");
  EXPECT_TRUE(WaitFor<UIGame>());
  EXPECT_FALSE(UIManager::GetBase<UIDramaRecord>());
}

TEST_F(DeathScreens, OnlyAFinishedVideoTriplesThePayment) {
  Open<UIDiePopup>();
  const int paid = Soul();
  services.video = FakeServices::Video::ClosedEarly;
  player.Tap("double_Btn");
  Wait(1);
  EXPECT_EQ(Soul(), paid);

  services.video = FakeServices::Video::Pays;
  Claim("double_Btn");
  // The settlement has already paid once, so the finished video adds twice that amount. The video
  // closed early added nothing.
  EXPECT_EQ(Soul(), 3 * paid);
}

TEST_F(DeathScreens, TheWayOnLeadsHomeAndCallsTheTalentGuideAfterThePayment) {
  int guideCalls = 0;
  EventSystem::Register(Const::Event_TalentGuide, [&] { ++guideCalls; });
  Open<UIDiePopup>();
  const int paid = Soul();
  player.Tap("again");
  ASSERT_TRUE(WaitFor<UIAwardPopup>());
  // The guide has to wait until the award popup is closed, or it would start behind it. The award
  // shows what was already paid, so the balance does not change.
  EXPECT_EQ(guideCalls, 0);
  UIManager::HideUI<UIAwardPopup>();
  EXPECT_EQ(guideCalls, 1);
  EXPECT_EQ(Soul(), paid);
  EXPECT_TRUE(UIManager::IsShown<UIMainPanel>());
  EXPECT_FALSE(UIManager::GetBase<UIDiePopup>());
}

TEST_F(DeathScreens, TheEndingPopupClosesOnARevival) {
  Open<UIEndingPopup>();
  Shot("UIEndingPopup");
  player.Tap("resurrection");
  Wait(0.5f);
  EXPECT_FALSE(UIManager::IsShown<UIEndingPopup>());
}

using LifePath = RewardScreenTest;

TEST_F(LifePath, AReachedRealmPaysOnceAndOnlyWhenThereIsRoom) {
  std::string rewards = "LvID,GetType,GameItemID,GetCount";
  // Realm 3 gives two pieces of item 1, and the others 300 each. The best realm is set to 3 and
  // the reward of realm 1 is already collected, which leaves 2 and 3 to claim.
  for (int realm = 1; realm <= 9; ++realm)
    rewards += fmt::format("\n{},{}", realm, realm == 3 ? "3,1,2" : "0,0,300");
  FixtureTables::Install("plot_jl", rewards);
  LifeDataManager::SetMaxRoleLevel(3);
  LifeDataManager::GetAward(1);
  Open<UIDramaLife>();
  Shot("UIDramaLife");
  // The path lists the highest of the nine realms first, so realm 4 is entry 5 and realm 2 entry
  // 7.
  const auto stopOf = [](int realm) { return fmt::format("itemGroup[{}]/get", 9 - realm); };

  // Realm 4 has not been reached and realm 2 pays once, so of these three taps one adds 300.
  player.Tap(stopOf(4));
  Claim(stopOf(2));
  player.Tap(stopOf(2));
  EXPECT_EQ(Soul(), 300);

  // Without room the item is refused but the reward is not used up. With one free place it can be
  // claimed, and both pieces fit into it. Then nothing is left to collect and the red point goes.
  LeaveKnapsackRoom(0);
  player.Tap(stopOf(3));
  ExpectToast("背包位置达到上限");
  LeaveKnapsackRoom(1);
  Claim(stopOf(3));
  EXPECT_EQ(PropCount(1), 2);
  EXPECT_FALSE(Player::Has("UIDramaLife/redPoint"));
}

}  // namespace
}  // namespace qingya
