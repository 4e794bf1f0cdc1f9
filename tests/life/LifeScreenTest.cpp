/*
 * Plays the life screen by taps and checks which box ends the log, which popup opens and which
 * record changes. The base fixture starts a newborn on short tables of its own, SetIntervals
 * decides what may fall due, Begin opens the screen, which tells the first box by itself, and
 * Continue is one tap plus time for the log to settle. The main event of age 1, "学步", is what an
 * undisturbed first tap tells, so finding it in the last box means that the story simply went on.
 * Where several things are due at once, the tests fix their order.
 */
#include "battle/screens/UIBattlePopup.h"
#include "data/records/BoxData.h"
#include "data/records/DramaData.h"
#include "data/records/HistoryData.h"
#include "data/tables/GrowthRows.h"
#include "data/tables/StaticData.h"
#include "engine/render/SpriteRasteriser.h"
#include "growth/screens/UISurviveCatastrophe.h"
#include "growth/screens/UITimeTravel.h"
#include "life/BoxManager.h"
#include "life/DramaManager.h"
#include "life/StoryTest.h"
#include "life/screens/UIDiePopup.h"
#include "life/screens/UIDramaShop.h"
#include "life/screens/UIEquipInfoPopup.h"
#include "life/screens/UIKnapsack.h"
#include "life/screens/UILotteryPopup.h"
#include "life/screens/UIMainPanel.h"

namespace qingya {
namespace {

using testing::HasSubstr;
using testing::SizeIs;

class LifeScreen : public StoryTest {
 protected:
  // Puts the role at the very end of a level: its experience equals the UpperLimit of that level's
  // EXP row. The row is dereferenced unchecked, so the level must exist in the table.
  static void FillCultivation(int level) {
    GameDataManager::SetRoleLevel(level);
    Role().roleExp = StaticData::GetInfo<EXP_Info>(level)->UpperLimit;
  }
};

TEST_F(LifeScreen, OnlyTheFirstShowTellsABoxWithoutATap) {
  Begin();
  EXPECT_EQ(LastBox(), "1岁：\n一岁");
  player.Tap("knapsackBtn");
  ASSERT_TRUE(WaitFor<UIKnapsack>());
  // Shows the same screen a second time. The log must still hold the one box from the first show.
  Begin();
  EXPECT_THAT(Boxes(), SizeIs(1));

  // A tap on the log itself moves the story on, just as continueBtn does.
  player.Tap("UIGame/scroll");
  Settle();
  EXPECT_THAT(LastBox(), HasSubstr("学步"));
}

TEST_F(LifeScreen, MerchantIsAnnouncedAndOpenedBeforeABattleDueOnTheSameTap) {
  // Battle and shop both have an interval of 1, so both are due on the first tap, while a box
  // interval of 99 stays out of reach.
  SetIntervals(1, 1, 99);
  Begin();
  Continue();
  EXPECT_THAT(LastBox(), HasSubstr("商人"));
  Continue();
  ASSERT_TRUE(UIManager::IsShown<UIDramaShop>());
  UIManager::HideUI<UIDramaShop>();

  // The battle was put off, not dropped: it gets its own hint on the next tap and opens on the one
  // after that, which sets its counter back to 0.
  Continue();
  EXPECT_EQ(LastBox(), "你遭遇了一场战斗！");
  Continue();
  EXPECT_NE(UIManager::GetBase<UIBattlePopup>(), nullptr);
  EXPECT_EQ(DramaDataManager::Data().battleInterval, 0);
}

TEST_F(LifeScreen, FullBoxComesFirstAndKeepsItsPrizeUntilItIsDealtWith) {
  // The progress of 94% is 7.5 of 8: the 6.5 set here plus 1 for the box that Begin tells. The
  // next box takes it to 8.5, past the limit, so the tap after that opens the prize instead of
  // telling more story.
  SetIntervals(0, 2, 8);
  BoxDataManager::Data().boxExp = 6.5f;
  Begin();
  EXPECT_EQ(Player::TextOf("boxProgressText"), "94%");
  Continue();
  EXPECT_THAT(LastBox(), HasSubstr("学步"));

  Continue();
  const GameItemPtr prize = Role().boxGameItem;
  ASSERT_TRUE(prize);
  Shot("BlindBoxOpening");
  Continue();
  ASSERT_TRUE(WaitFor<UIEquipInfoPopup>());
  UIManager::HideUI<UIEquipInfoPopup>();
  Settle();
  Shot("BlindBoxWaiting");
  // The popup was closed without a decision, so the prize waits in the frame. Tapping it shows the
  // same item again and draws no new one, and the log has not grown past its two boxes.
  player.Tap("boxFrame");
  EXPECT_TRUE(WaitFor<UIEquipInfoPopup>());
  EXPECT_EQ(Role().boxGameItem, prize);
  EXPECT_THAT(Boxes(), SizeIs(2));
}

TEST_F(LifeScreen, FirstFullBoxIsLeftToTheTutorial) {
  SetIntervals(0, 0, 1);
  // The base fixture marks the box guide as finished. Clearing the list makes this full box the
  // first one again, which raises the guide event and leaves boxGameItem unset.
  GuideDataManager::Data().FinishGuideList.clear();
  EventMessage trigger;
  EventSystem::Register(Const::Event_BoxGuide, [&](EventMessage guide) { trigger = guide; });
  Begin();
  Continue();
  EXPECT_EQ(trigger, static_cast<int>(GuideType::BoxGuide));
  EXPECT_FALSE(Role().boxGameItem);
}

TEST_F(LifeScreen, EmptyBoxDrawRestartsTheProgressAndTheStoryGoesOn) {
  SetIntervals(0, 0, 1);
  Begin();
  // Both tables keep just their header, so the draw has nothing to choose from. They are emptied
  // after Begin and before the tap that draws, since an interval of 1 is already filled by the
  // first box.
  FixtureTables::Install("equip", "ID");
  FixtureTables::Install("skill", "ID");
  Continue();
  EXPECT_TRUE(TakeError(""));
  Wait(1);
  EXPECT_FALSE(UIManager::IsShown<UIEquipInfoPopup>());
  Continue();
  EXPECT_THAT(LastBox(), HasSubstr("学步"));
}

// While the breakthrough option is unanswered, a tap on continue must add nothing, even when an
// unrelated box has been told after it and the option is no longer in the last box.
TEST_F(LifeScreen, BreakthroughWaitsForItsOptionWhateverArrivesMeanwhile) {
  Begin();
  FillCultivation(GameData::kLevelsPerRealm);
  Continue();
  DramaManager::ShowText("上上签");
  Settle();
  Continue();
  EXPECT_EQ(LastBox(), "上上签");

  player.TapText("立即突破");
  EXPECT_TRUE(WaitFor<UISurviveCatastrophe>());
}

// What a hint leads to has its pictures made while the player reads it, so that it shows at the tap.
class PaintedAhead : public LifeScreen, public testing::WithParamInterface<bool> {};

TEST_P(PaintedAhead, WhileTheHintIsRead) {
  const bool isBattle = GetParam();
  // An interval of 1 makes the battle due on the first tap. In the other case 99 keeps it away, so
  // that the full cultivation alone decides what the hint says.
  SetIntervals(isBattle ? 1 : 99, 99, 99);
  Begin();
  if (!isBattle) FillCultivation(GameData::kLevelsPerRealm);
  SpriteRasteriser& sprites = SpriteRasteriser::Instance();
  sprites.SetDensity(1);
  // Counted after the density is set, so pictures made because of that change are not mistaken for
  // those made during the hint.
  const int begun = sprites.Rasterisations();
  Continue();
  ASSERT_THAT(LastBox(), HasSubstr(isBattle ? "战斗" : "突破的契机"));
  EXPECT_GT(sprites.Rasterisations(), begun);
}

INSTANTIATE_TEST_SUITE_P(LifeScreen, PaintedAhead, testing::Values(false, true),
                         [](const auto& test) { return test.param ? "Battle" : "Breakthrough"; });

// The first tap has no settling time, so the second arrives before its box does. Two offers would
// show up as two option items.
TEST_F(LifeScreen, TapWhileABoxIsOnItsWayOffersNoSecondBreakthrough) {
  Begin();
  FillCultivation(GameData::kLevelsPerRealm);
  player.Tap("continueBtn");
  Continue();
  EXPECT_EQ(Player::FindAll("UIGame/optionItem").size(), 1u);
}

TEST_F(LifeScreen, TopLevelOffersNoBreakthrough) {
  Begin();
  // The number of attribute rows serves as the highest level. Cultivation is full there too, but
  // no level follows, so the tap tells the ordinary event.
  FillCultivation(static_cast<int>(StaticData::GetInfoList<role_attribute_Info>().size()));
  Continue();
  EXPECT_THAT(LastBox(), HasSubstr("学步"));
}

TEST_F(LifeScreen, TimeTravelIsOfferedOnceALife) {
  Begin();
  // Raised after the screen has opened: the tap reads the record afresh and opens the offer in
  // place of the story. The second tap, under the same record, goes on with the story.
  HistoryDataManager::SetMaxAge(100);
  Continue();
  ASSERT_TRUE(UIManager::IsShown<UITimeTravel>());
  UIManager::HideUI<UITimeTravel>();
  Continue();
  EXPECT_THAT(LastBox(), HasSubstr("学步"));
}

TEST_F(LifeScreen, TapWithoutMoodEndsTheLife) {
  Begin();
  Role().mood = 0;
  // Mood is looked at on the tap, so a value of 0 set between two taps ends the life at once.
  Continue();
  EXPECT_TRUE(UIManager::IsShown<UIDiePopup>());
}

TEST_F(LifeScreen, BattleTrimsALogOfFortyToItsNewestTwenty) {
  UIGame& screen = Begin();
  // Box 1 came from Begin and the loop adds 2 to 39. With 39 boxes the battle trims nothing. The
  // later "40" reaches the limit, and 21 to 40 remain, which puts "21" in front.
  for (int box = 2; box < 40; ++box) DramaManager::ShowText(std::to_string(box));
  Settle();
  screen.OpenBattle({});
  Step(3);
  EXPECT_THAT(Boxes(), SizeIs(39));

  UIManager::Destroy<UIBattlePopup>();
  DramaManager::ShowText("40");
  Settle();
  screen.OpenBattle({});
  Step(3);
  ASSERT_THAT(Boxes(), SizeIs(20));
  EXPECT_EQ(Player::TextOf(*Boxes().front()), "21");
}

TEST_F(LifeScreen, FortuneOutsideEveryLuckRowTakesTheNearestName) {
  // The rows are out of order and leave gaps outside 0 to 90. Thus -20 falls to 凶 and 100 to 吉,
  // while 50, the edge the two rows share, belongs to 吉.
  FixtureTables::Install("luckInfo", "ID,Name,DownLimit,UpperLimit\n2,吉,50,90\n1,凶,0,50");
  Begin();
  for (const auto& [fortune, name] : {std::pair{-20, "凶"}, {50, "吉"}, {100, "吉"}}) {
    Role().fortune = fortune;
    // The screen takes up a changed fortune when this event is broadcast, so the label is read
    // after it.
    EventSystem::Broadcast(Const::Event_RoleInfoChanage);
    EXPECT_EQ(Player::TextOf("fortuneNum"), name) << fortune;
  }
}

TEST_F(LifeScreen, FifthTapOnAPoorFortuneDrawsANewOneOnceALife) {
  Begin();
  // A tap at 51 must not count. If it did, the four taps at 50 would make five and open the reel
  // too early.
  Role().fortune = 51;
  player.Tap("fortune");
  Role().fortune = 50;
  for (int tap = 0; tap < 4; ++tap) player.Tap("fortune");
  Settle();
  EXPECT_FALSE(UIManager::IsShown<UILotteryPopup>());

  player.Tap("fortune");
  ASSERT_TRUE(WaitFor<UILotteryPopup>());
  // Lets the reel run to its end. After that a single tap is enough to be told that the draw has
  // been used.
  Wait(7);
  player.Tap("fortune");
  Settle();
  EXPECT_TRUE(Player::Sees("你已经用过1次了"));
}

TEST_F(LifeScreen, QuittingWipesTheLifeWithoutASettlement) {
  Begin();
  player.Tap("quit");
  player.Tap("UIMessage/confirm");
  ASSERT_TRUE(WaitFor<UIMainPanel>());
  // The role is wiped, yet playCount stays 0, which shows that no settlement ran on the way home.
  EXPECT_EQ(Role().age, 0);
  EXPECT_EQ(HistoryDataManager::Data().playCount, 0);
  EXPECT_EQ(UIManager::GetBase<UIGame>(), nullptr);
}

TEST_F(LifeScreen, ShowsAWellEquippedCultivatorInTheMiddleOfAStory) {
  SetIntervals(5, 0, 6);
  FixtureTables::Install(
      "zx_1",
      "ID,Age,Des,Reward,Option1,Option2\n"
      "a1,1,你在后山溪边捡到半卷残经，照着吐纳了一夜。,7:40\n"
      "a2,2,渡口的老船夫不收钱，只要你答他一问：“水往低处流，人为何偏要往天上去？”,,与他论道,"
      "笑而不答，替他撑一程船");
  // SetIntervals names main_1 and zx_1 as the tables of the first bracket, so these rows replace
  // the fixture's plain years. Begin tells a1, the first tap m1 and the second a2 with its choice.
  FixtureTables::Install("main_1", "ID,Age,Des,Reward\nm1,1,炼丹时打了个盹，炉子先你一步飞升了。,1:-60;6:-5");
  StartLife(6);
  for (const EquipType slot : {EquipType::Weapon, EquipType::MagicCircle, EquipType::Ornament}) {
    GameDataManager::Equip(BoxManager::GetRandomEquip(slot, 4, 2));
  }
  Begin();
  Continue();
  Continue();
  Wait(3);
  EXPECT_TRUE(Player::Has("UIGame/experience"));
  EXPECT_TRUE(Player::Has("UIGame/dhama"));
  Shot("UIGame");
}

}  // namespace
}  // namespace qingya
