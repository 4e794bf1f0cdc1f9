/*
 * Tests the draw shop from the rules for opening tiers to the screen that sells the draws. A draw
 * takes its price at once, plays for a while and then moves an item from the tier's stock to the
 * backpack, and the tests look at the records between those steps. Time is moved with SkipClock
 * for the restock countdown and with Wait for animations. SetUp gives 1000 souls and three priced
 * tiers, which the sums below rely on.
 */
#include "meta/DrawShop.h"

#include "data/records/HistoryData.h"
#include "data/records/PlayerRecords.h"
#include "data/records/ShopRecords.h"
#include "life/screens/UILotteryPopup.h"
#include "life/screens/UIMainPanel.h"
#include "meta/screens/CurrencyOfferPopup.h"
#include "meta/screens/UISystemShop.h"
#include "support/FakeServices.h"
#include "support/FixtureTables.h"
#include "support/GameTest.h"

namespace qingya {
namespace {

using Shop = SystemShopDataManager;
using testing::HasSubstr;

class DrawShopScreen : public GameTest {
 protected:
  void SetUp() override {
    SetUpScreens();
    services.InstallStarted();
    FixtureTables::Install("m_goldfinger",
                           "ID,Level,Money,namber,Equip,Skill,Probability2,Probability3,Probability5\n"
                           "1,1,100,2,2,1,1,1,1\n2,2,200,3,2,1,1,1,1\n3,3,300,3,2,1,1,1,1");
    HistoryDataManager::SetMaxRoleLevel(2);
    PlayerDataManager::AddAtma(AwardSourceType::Test, 1000);
  }

  static int Atma() { return PlayerDataManager::Data().Atma; }
  // Taken items leave null slots behind, so the list's length is not the number of items: 8 slots
  // with one null count as 7.
  static int CountItems(const GameItemList& list) {
    return static_cast<int>(std::ssize(list) - std::ranges::count(list, nullptr));
  }
  static int InBackpack() { return CountItems(Shop::Data().backpackList); }

  /// Gives the first tier a fresh stock of so few items.
  static GameItemList StockOnly(int count) {
    DrawShop::Restock();
    return DrawShop::Roll(1, count);
  }

  void DrawAndWait() {
    player.Tap("draw");
    // The prize has not arrived after 2 seconds; 2.7 leaves time for it to land.
    Wait(2.7f);
  }

  FakeServices services;
};

TEST_F(DrawShopScreen, QuittingDuringADrawStillPaysItsPrize) {
  Open<UISystemShop>();
  player.Tap("draw");
  Wait(1);
  // One second in, the prize has been paid for but is not yet in the backpack, so it has to be
  // handed over in spite of the restart.
  RestartEngine();
  EXPECT_EQ(Atma(), 900);
  EXPECT_EQ(InBackpack(), 1);
}

TEST_F(DrawShopScreen, DrawsFillTheBackpackAndOpenTheNextTier) {
  Open<UISystemShop>();
  EXPECT_THAT(services.tracked, testing::Contains("guide:enter_draw"));
  player.Tap("draw");
  Wait(2);
  EXPECT_EQ(Atma(), 900);
  EXPECT_EQ(InBackpack(), 0);
  EXPECT_FALSE(Player::CanTap("close"));
  Wait(1);
  EXPECT_EQ(InBackpack(), 1);
  EXPECT_EQ(CountItems(Shop::GetShopList(1)), 7);
  EXPECT_EQ(Player::TextOf("progressText"), "1/2");
  Shot("UISystemShop");

  DrawAndWait();
  EXPECT_TRUE(DrawShop::IsOpen(2));
  EXPECT_THAT(services.sounds, testing::Contains("column"));
  // This third draw is from tier 1 after tier 2 has opened, so it is paid for but leaves the
  // progress at 0.
  DrawAndWait();
  EXPECT_EQ(Shop::Data().exp, 0) << "an older tier earns nothing";
  EXPECT_FALSE(Player::Has("progressGo"));

  // Three prizes fill the backpack. The fourth draw is refused before it costs anything, so 1000
  // less three times 100 stays at 700.
  player.Tap("draw");
  Wait(0.2f);
  EXPECT_TRUE(Player::Sees("系统背包位置不足"));
  EXPECT_EQ(Atma(), 700);

  player.Tap("knapsackGroup[1]/icon_Btn");
  player.Tap("UIEquipInfoPopup/discard");
  Wait(0.5f);
  EXPECT_EQ(InBackpack(), 2);
  EXPECT_FALSE(Player::Has("knapsackGroup[1]/icon"));

  player.Tap("UISystemShop/close");
  EXPECT_TRUE(WaitFor<UIMainPanel>());
}

TEST_F(DrawShopScreen, TierNeedsDrawsARealmAndARow) {
  EXPECT_FALSE(DrawShop::IsOpen(2));
  // Three upgrades open tier 2. Tier 3 also waits for a higher best level, and tier 4 stays shut
  // at any level because the table has no row for it.
  for (int i = 0; i < 3; ++i) Shop::Upgrade();
  EXPECT_TRUE(DrawShop::IsOpen(2));
  EXPECT_FALSE(DrawShop::IsOpen(3));
  EXPECT_EQ(DrawShop::FirstShownTier(), 2);
  HistoryDataManager::SetMaxRoleLevel(9);
  EXPECT_TRUE(DrawShop::IsOpen(3));
  EXPECT_FALSE(DrawShop::IsOpen(4));
}

TEST_F(DrawShopScreen, LockedTierStaysLockedThroughARestock) {
  Open<UISystemShop>();
  player.Tap("toggleArray[1]");
  SkipClock(DrawShop::kRestockSeconds);
  Wait(1.1f);
  EXPECT_THAT(Player::TextOf("lockDes"), HasSubstr("当前最高境界：筑基"));
  EXPECT_FALSE(Player::Has("progressGo") || Player::Has("draw"));
  Shot("UISystemShop-locked");
}

TEST_F(DrawShopScreen, LastItemIsTakenAtOnceAndTheTierRollsAgain) {
  const GameItemList stock = StockOnly(1);
  Open<UISystemShop>();
  player.Tap("draw");
  // With one item left there is nothing to draw lots over, so the prize is there without a wait
  // and the tier is filled again with 8.
  EXPECT_EQ(Shop::Data().backpackList[0], stock[0]);
  EXPECT_EQ(Player::TextOf("progressText"), "1/2");
  EXPECT_EQ(CountItems(Shop::GetShopList(1)), 8);
}

TEST_F(DrawShopScreen, NothingIsChargedWithoutWaresOrWithoutMeans) {
  Shop::Upgrade();
  StockOnly(2);
  Open<UISystemShop>();
  player.Tap("toggleArray[1]");
  player.Tap("toggleArray[0]");
  EXPECT_EQ(Player::FindAll("shopItemList/icon").size(), 2u) << "the other tier's wares are gone";

  // Leaves 99 souls, one short of the price; the single soul added afterwards makes exactly 100.
  PlayerDataManager::UseAtma(901);
  player.Tap("draw");
  ASSERT_TRUE(WaitFor<UIGetSuolPopup>());
  UIManager::HideUI<UIGetSuolPopup>();

  PlayerDataManager::AddAtma(AwardSourceType::Test, 1);
  FixtureTables::Install("m_goldfinger", "ID,Level,Money,namber,Equip,Probability1\n1,1,100,2,1,1");
  // A header without rows empties the equipment table, so the refresh finds no wares and the draw
  // must not take the 100 souls.
  FixtureTables::Install("equip", "ID");
  player.Tap("refresh");
  Wait(0.3f);
  DrawAndWait();
  EXPECT_EQ(Atma(), 100);
  EXPECT_EQ(InBackpack(), 0);
  while (TakeError("")) continue;
}

TEST_F(DrawShopScreen, RestockWaitsForEitherKindOfDraw) {
  Open<UISystemShop>();
  for (const char* button : {"draw", "advancedDraw"}) {
    SCOPED_TRACE(button);
    const GameItemList stock = Shop::GetShopList(1);
    const int before = InBackpack();
    player.Tap(button);
    Wait(0.2f);
    // The restock falls due in the middle of the draw. The old stock has to stay until the prize
    // is out, because the prize must come from it.
    SkipClock(DrawShop::kRestockSeconds);
    Wait(1.1f);
    EXPECT_EQ(Shop::GetShopList(1), stock);
    ASSERT_TRUE(WaitUntil([&] { return InBackpack() > before; }, 20));
    // Nothing is discarded here, so the old item count is also the index of the slot the new prize
    // lands in.
    EXPECT_THAT(stock, testing::Contains(Shop::Data().backpackList[before]));
    EXPECT_EQ(CountItems(Shop::GetShopList(1)), 8);
    EXPECT_EQ(Player::TextOf("time"), "10:00");
  }
  // Only the plain draw cost 100, yet both draws count towards the two that open tier 2.
  EXPECT_EQ(Atma(), 900);
  EXPECT_TRUE(DrawShop::IsOpen(2));
}

TEST_F(DrawShopScreen, ARestockStampedYearsAheadComesRoundTenMinutesAfterTheClockWentBack) {
  AtAFarLaterDate(Shop::UpdateTime);
  Open<UISystemShop>();
  const GameItemList stock = Shop::GetShopList(1);
  EXPECT_EQ(Player::TextOf("time"), "10:00");
  // 60 skipped seconds and a little over one waited bring 10:00 down to 08:59; the remaining 540
  // then complete the ten minutes.
  SkipClock(60);
  Wait(1.1f);
  EXPECT_EQ(Player::TextOf("time"), "08:59");
  EXPECT_EQ(Shop::GetShopList(1), stock);
  SkipClock(DrawShop::kRestockSeconds - 60);
  Wait(1.1f);
  EXPECT_NE(Shop::GetShopList(1), stock);
  EXPECT_EQ(Player::TextOf("time"), "10:00");
}

TEST_F(DrawShopScreen, VideosKeepTheCountdownAndALoneItemEarnsNoProgress) {
  StockOnly(1);
  // Uses up 100 of the 600 seconds. The refresh below changes the wares but must leave about 500
  // on the countdown, with 3 seconds allowed for the waits.
  SkipClock(100);
  Open<UISystemShop>();
  player.Tap("advancedDraw");
  Wait(0.2f);
  EXPECT_EQ(InBackpack(), 1);
  EXPECT_EQ(Shop::Data().exp, 0);
  EXPECT_FALSE(UIManager::IsShown<UILotteryPopup>());

  const GameItemList stock = Shop::GetShopList(1);
  player.Tap("refresh");
  Wait(0.2f);
  EXPECT_NE(Shop::GetShopList(1), stock);
  EXPECT_NEAR(DrawShop::SecondsToRestock(), 500, 3);
}

}  // namespace
}  // namespace qingya
