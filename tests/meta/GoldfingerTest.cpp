/*
 * Covers the in-life system screen: its shelf of offers, the merchant who pays when tapped, and
 * the current task with its reward. Prices and payments are checked as differences in souls or
 * fairy stones, with random numbers scripted where an exact tip matters. Several tests add a fate
 * that raises fairy stone gains by half, which separates the amount displayed from the amount
 * paid. The tasks come from the two rows SetUp installs before the life starts.
 */
#include "meta/Goldfinger.h"

#include "data/records/FateData.h"
#include "data/records/GameData.h"
#include "data/records/GameTask.h"
#include "data/records/PlayerRecords.h"
#include "data/records/ShopRecords.h"
#include "engine/system/Random.h"
#include "life/screens/UIAwardPopup.h"
#include "life/screens/UIGame.h"
#include "meta/screens/CurrencyOfferPopup.h"
#include "meta/screens/UIGoldfinger.h"
#include "support/FixtureTables.h"
#include "support/GameTest.h"
#include "support/Lives.h"

namespace qingya {
namespace {

class SystemScreen : public GameTest {
 protected:
  void SetUp() override {
    SetUpScreens();
    // The first task asks for 5 years and pays 30 souls; the second asks for 20 skill uses and
    // pays 4950 fairy stones. Both belong to level 1.
    FixtureTables::Install("task",
                           "ID,Level,Des,Task,Param0,Type,Number\n"
                           "1,1,平安度过{0}年,1,5,0,30\n2,1,在战斗中触发{0}次功法,6,20,1,4950");
    StartLife();
  }

  static int Atma() { return PlayerDataManager::Data().Atma; }
  static int Stones() { return GameDataManager::Data().fairyStone; }
  // Returns a copy, so a list kept by a test does not change when the shelf does.
  static GameItemList Stored() { return GoldFingerDataManager::Data().shopItemInfos; }

  void Buy() {
    player.Tap("shop_itemList/icon_Btn");
    player.Tap("UIEquipInfoPopup/buyAndEquip");
    Wait(0.5f);
  }

  void TapMerchant() { player.TapAt(Player::Find("merchant").WorldPosition()); }

  /// Half as many fairy stones again of every gain.
  static void GiveFairyStoneFate() {
    FixtureTables::Install("fate", "ID,EffectType,Param0\n1,55,50%");
    FateDataManager::SetFateID({1});
  }
};

TEST_F(SystemScreen, BoughtOffersLeaveTheShelfAndTheLastBringsNewOnes) {
  FixtureTables::Install("m_goldfinger", "ID,Level,Equip,Probability3\n1,1,1,1");
  PlayerDataManager::AddAtma(AwardSourceType::Test, 5000);
  Open<UIGoldfinger>();
  // Read before buying, as the offer leaves the shelf with the purchase.
  const int price = std::stoi(Player::TextOf("shop_itemList/fairyPrice"));
  Buy();
  EXPECT_EQ(Atma(), 5000 - price);
  // A sold offer leaves a null in its slot, so the next item is still at index 1.
  EXPECT_EQ(Stored()[0], nullptr);
  EXPECT_EQ(Player::FindAll("shop_itemList").size(), 4u);

  GoldFingerDataManager::SetShopItemInfo({Stored()[1]});
  Open<UIGoldfinger>();
  EXPECT_EQ(Player::FindAll("shop_itemList").size(), 1u) << "a short list leaves no old offer on sale";
  Buy();
  EXPECT_EQ(Player::FindAll("shop_itemList").size(), 5u);
}

TEST_F(SystemScreen, RerollCostsExactlyItsPriceAndOnlyWhenItFindsWares) {
  // Exactly one reroll can be paid for, which is why the second tap brings up the currency offer.
  PlayerDataManager::AddAtma(AwardSourceType::Test, Goldfinger::kRerollPrice);
  Open<UIGoldfinger>();
  const GameItemList first = Stored();
  player.Tap("shop/ad");
  const GameItemList second = Stored();
  EXPECT_NE(second, first);
  EXPECT_EQ(Atma(), 0);
  Wait(1);
  Shot("UIGoldfinger");
  player.Tap("shop/ad");
  EXPECT_TRUE(WaitFor<UIGetSuolPopup>());

  // With no rows nothing can be rolled, so both the souls and the old shelf must stay.
  FixtureTables::Install("m_goldfinger", "ID");
  PlayerDataManager::AddAtma(AwardSourceType::Test, Goldfinger::kRerollPrice);
  Goldfinger::Reroll();
  while (TakeError("")) continue;
  EXPECT_EQ(Atma(), Goldfinger::kRerollPrice);
  EXPECT_EQ(Stored(), second);
}

TEST_F(SystemScreen, MerchantsTipIsSmallButForOneTimeInTwenty) {
  // The first tip uses 1 and 0.051, which gives the small maximum of 5 and just misses the luck.
  // The second uses 0, 0.05 and 1: 0.05 still counts as lucky, and the final 1 yields 199.
  Random::Script({1, 0.051f, 0, 0.05f, 1});
  EXPECT_EQ(Goldfinger::PayMerchantTip(), 5);
  EXPECT_EQ(Goldfinger::PayMerchantTip(), 199);
}

TEST_F(SystemScreen, StonesPayOnLandingOrOnLeaving) {
  GiveFairyStoneFate();
  Open<UIGoldfinger>();
  int before = Stones();
  Random::Script({0, 0.75f, 1});  // the nearest throw, a tip of 4, no luck
  TapMerchant();
  Wait(0.3f);
  EXPECT_EQ(Stones(), before);
  Wait(0.5f);
  // The tip of 4 is raised by half to 6 when it is paid, while the label keeps the 4.
  EXPECT_EQ(Stones() - before, 6);
  EXPECT_TRUE(Player::Sees("+4")) << "the tip shows as drawn";

  before = Stones();
  TapMerchant();
  // Leaves while the stones are still in the air. They must be paid on the way out and not again
  // when they would have landed.
  player.Tap("close");
  ASSERT_TRUE(WaitFor<UIGame>());
  const int paid = Stones();
  EXPECT_GT(paid, before);
  Wait(1);
  EXPECT_EQ(Stones(), paid);
}

TEST_F(SystemScreen, MerchantTakesTurnsWithHisLinesAndTiresAfterAHundredTaps) {
  // Only the rows of type 1 are the merchant's lines, so after 甲 comes 乙 and the other way round,
  // never 丙.
  FixtureTables::Install("dialogue", "ID,Type,Des\n1,1,甲\n2,0,丙\n3,1,乙");
  Open<UIGoldfinger>();
  const std::string first = Player::TextOf("dialogueText");
  Wait(5.5f);
  EXPECT_FALSE(Player::Has("dialogueText"));
  Wait(2);
  EXPECT_EQ(Player::TextOf("dialogueText"), first == "甲" ? "乙" : "甲");

  for (int tap = 0; tap < 100; ++tap) TapMerchant();
  Wait(1);
  EXPECT_FALSE(Player::Sees("晃晕"));
  // Counted after a second's wait, so that stones from the hundred taps have landed and cannot
  // pass for pay from the next one.
  const int before = Stones();
  ASSERT_TRUE(WaitUntil([] { return !Player::Has("dialogueText"); }));
  TapMerchant();
  Wait(1);
  EXPECT_TRUE(Player::Sees("晃晕"));
  EXPECT_EQ(Stones(), before);
  Shot("UIGoldfinger-dizzy");
}

TEST_F(SystemScreen, FinishedTaskPaysAndGivesWayToTheNext) {
  GiveFairyStoneFate();
  Open<UIGoldfinger>();
  player.Tap("task/hintGet");
  Wait(0.2f);
  EXPECT_TRUE(Player::Sees("任务尚未完成！"));
  GameTaskDataManager::AddGameTaskProgress(GameTaskType::PassYear, 7);
  // Seven years against a target of five are shown as 5 of 5.
  EXPECT_EQ(Player::TextOf("taskProgress"), "（5/5）");
  player.Tap("getAward");
  EXPECT_EQ(Atma(), 30);
  EXPECT_EQ(Player::TextOf("taskDes"), "在战斗中触发20次功法");
  ASSERT_TRUE(WaitFor<UIAwardPopup>());
  UIManager::HideUI<UIAwardPopup>();
  EXPECT_EQ(Player::TextOf("task/awardGroup"), "4950") << "the reward as the sheet writes it";

  // No task is written for the second realm.
  GameTaskDataManager::AddGameTaskProgress(GameTaskType::UseSkill, 20);
  GameDataManager::Data().roleLevel = 5;
  const int before = Stones();
  player.Tap("getAward");
  // 4950 and half as much again make 7425.
  EXPECT_EQ(Stones() - before, 7425);
  // The reward is still paid although no next task exists; the logged error is expected and taken
  // here.
  EXPECT_TRUE(TakeError("没有合适的任务"));
  EXPECT_FALSE(Player::Has("getAward"));
}

TEST_F(SystemScreen, LifeScreensStripLeadsHereAndLightsUpWhenDone) {
  // Task 2 is unfinished at first, so the strip leads to the system screen and lights up only
  // after 20 skill uses.
  GameTaskDataManager::SetTask(2);
  Open<UIGame>();
  player.Tap("UIGame/hintGet");
  ASSERT_TRUE(WaitFor<UIGoldfinger>());
  player.Tap("close2");
  EXPECT_FALSE(Player::Has("taskPanel/light"));
  GameTaskDataManager::AddGameTaskProgress(GameTaskType::UseSkill, 20);
  Wait(1);
  EXPECT_TRUE(Player::Has("taskPanel/light"));
  Shot("UITaskPanel");
}

TEST_F(SystemScreen, SwayAwardIsGivenOnceALife) {
  const auto pieces = [] { return GameDataManager::GetGameItems(GameItemType::Equip).size(); };
  const auto before = pieces();
  UIGoldfinger::SwayAward();
  UIGoldfinger::SwayAward();
  // Compared with the earlier count, so gear the life starts with does not matter; two calls may
  // add just one piece.
  EXPECT_EQ(pieces(), before + 1);
}

}  // namespace
}  // namespace qingya
