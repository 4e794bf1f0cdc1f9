/*
 * Plays whole expeditions on a small fixture map, by taps or by feeding reward entries straight to
 * the realm's own GetReward. Loot is kept with the run and reaches the character when the run
 * ends, so the tests note fairyStone before the exit and compare it once home. Health and
 * properties are set by hand to force healing offers and defeats. Errors that a test provokes must
 * be taken with TakeError, or the base class fails it.
 */
#include "battle/screens/UIBattlePopup.h"
#include "data/records/FateData.h"
#include "life/screens/UIEquipInfoPopup.h"
#include "life/screens/UIGame.h"
#include "meta/guide/GuideManager.h"
#include "meta/screens/UIGoldfinger.h"
#include "realm/ExperienceManager.h"
#include "realm/RealmTest.h"
#include "realm/screens/UIExperience.h"
#include "realm/screens/UIExperienceFail.h"
#include "realm/screens/UIExperienceRecover.h"
#include "support/FixtureTables.h"

namespace qingya {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// A small map: the start, then a battle or a spring, then the way out.
class Expedition : public RealmTest {
 protected:
  Expedition() {
    // Params are columns and semicolons part the rows of one: qd leads to both zd1 and hf, and
    // each of them leads to zd3.
    FixtureTables::Install("experience_dt",
                           "ID,MiJing,Level,MapName,Param1,Param2,Param3\n1,p,2,1,qd,zd1;hf,zd3");
    // Row a opens the log at qd and names b as its next text, so b is told before the junction.
    // Reward 20 on c is a battle, and 28 on d is the exit.
    FixtureTables::Install("mijing",
                           "ID,NextTextID,PathID,ControlMap,Des,Reward\n"
                           "a,b,p,qd,入口,\nb,,p,,路上,1:5;2:-3\nc,,p,zd1,狼,20\nd,,p,zd3,尽头,28");
    // Row x is the junction with two ways. Drinking at the spring h leads on to h2, whose reward
    // 23:100% restores all health.
    FixtureTables::Install(
        "mj_branch",
        "ID,MapName,ControlMap,Des,Reward,Option1,OptionEffect1_W,Option2,OptionAD2,OptionEffect2_W\n"
        "x,1,xj2,岔路\nh,1,hf,泉水,,路过,,畅饮,1,h2\nh2,1,,喝饱了,23:100%");
  }

  // The entries take effect as well as giving their text, so a call can change health, stones and
  // buffs or open a battle.
  static std::string Reward(const std::vector<std::string>& entries) {
    return ExperienceManager::Instance().GetReward(entries, ',');
  }
  static int BoxCount() { return static_cast<int>(Player::FindAll("ExpTextBoxItem").size()); }
  static void SetHealth(int hp, int maxHp) {
    ExperienceGameDataManager::SetMaxHp(maxHp);
    ExperienceGameDataManager::SetHP(hp);
  }
  // Entry 22 starts the boss battle. With every property and the health at 1 it is lost without a
  // tap, and the long limit leaves the battle time to play out.
  void LoseBossBattle() {
    GameDataManager::SetProperty(1, 1, 1, 1);
    SetHealth(1, 1);
    Reward({"22"});
    ASSERT_TRUE(WaitFor<UIExperienceFail>(120));
  }
};

// Text b has already paid its 5 stones by the time the stones are noted, so the difference at home
// is the 70 of loot alone. The drink takes health from 1 to 100 of 100, and the run uses up the
// free challenge.
TEST_F(Expedition, TapsLeadThroughAJunctionAndAChoiceToTheExitWhereTheLootIsPaid) {
  EnterRealm();
  EXPECT_TRUE(Player::Sees("入口"));
  Continue();
  EXPECT_THAT(Player::TextOf("ExpTextBoxItem[1]"), HasSubstr("路上\n【灵石+5,力量-3】"));
  Continue();
  EXPECT_THAT(Player::TextOf("ExpTextBoxItem[2]"), HasSubstr("战斗处\n恢复处"));
  Continue();
  EXPECT_EQ(BoxCount(), 3) << "the options hold the log";

  player.TapText("恢复处");
  Continue();
  SetHealth(1, 100);
  player.TapText("畅饮");
  Wait(0.5f);
  EXPECT_EQ(Run().hp, 100);
  EXPECT_THAT(services.tracked, Contains("lv:plot_trip_mj_branch_h"));

  FindStones(70);
  const int stones = Role().fairyStone;
  Continue();
  Continue();
  player.TapText("退出秘境");
  ASSERT_TRUE(WaitForHome());
  EXPECT_EQ(Role().fairyStone, stones + 70);
  EXPECT_EQ(Run().id, 0);
  EXPECT_FALSE(ExperienceDataManager::IsChallenge());
}

// The exit is asked for again on every frame while the realm screen is still up, together with a
// tap to go on. The loot must still be paid once, 70 and not a multiple of it, and the next run
// must open at its first text.
TEST_F(Expedition, TapsAndExitsDuringTheDepartureDoNotTouchTheNextRun) {
  EnterRealm();
  Continue();
  Continue();
  player.TapText("恢复处");
  Wait(0.6f);
  FindStones(70);
  const int stones = Role().fairyStone;
  UIExperience::ExitExperience<UIGame>();
  while (auto* screen = UIManager::GetBase<UIExperience>()) {
    screen->ContinueClick();
    UIExperience::ExitExperience<UIGame>();
    Step();
  }
  ASSERT_TRUE(WaitForHome());
  EXPECT_EQ(Role().fairyStone, stones + 70);

  EnterRealm();
  EXPECT_TRUE(Player::Sees("入口"));
}

// MoveNextNode comes before a faction is chosen and must add nothing. The three clicks then fall
// within one frame, so they may bring one box between them: the entry and one more make 2.
TEST_F(Expedition, NothingMovesBeforeTheMapIsReadyOrWhileABoxIsOnItsWay) {
  MakeMighty();
  TapGo();
  ASSERT_TRUE(WaitFor<UIExperience>());
  Panel<UIExperience>().Map().MoveNextNode();
  ChooseFaction();
  for (int tap = 0; tap < 3; ++tap) Panel<UIExperience>().ContinueClick();
  Wait(1);
  EXPECT_EQ(BoxCount(), 2);
}

TEST_F(Expedition, RewardsAreToldInTheRealmsOwnWords) {
  EnterRealm();
  SetHealth(0, 99);
  EXPECT_EQ(Reward({"23:30%"}), "恢复血量30%");
  // 30% of 99 is 29.7, which becomes 29.
  EXPECT_EQ(Run().hp, 29) << "healing is cut, not rounded";

  // Entry 24 takes a buff and its amount. The two halves of 18_2|18_2 are alike, so the text is
  // the same whichever counts, and a single 2 reaches the list.
  const std::pair<std::string, std::string> cases[] = {{"23:0.53", "恢复血量0.53"},
                                                       {"10:2", "<color=green>灵根+2</color>"},
                                                       {"24:4_0.05", "<color=green>敏捷+5%</color>"},
                                                       {"24:18_2|18_2", "<color=green>攻击+2</color>"},
                                                       {"24:22_-0.1", "<color=red>受到的伤害-0.1</color>"},
                                                       {"24:1_-5", "<color=red>力量-5</color>"},
                                                       {"15:story_cave", ""},
                                                       {"16", ""}};
  for (const auto& [entry, text] : cases) EXPECT_EQ(Reward({entry}), text);
  Wait(0.3f);
  // The list shows the four buffs in the order they were given. Buff 22 reads -10% here, though
  // its text in the log says -0.1.
  EXPECT_THAT(Player::TextOf("buffList"), testing::StartsWith("5%\n2\n-10%\n-5"));
  EXPECT_FALSE(Player::Has("UIExperiencePopup"));
}

// No realm has been entered, so entry 20 leaves an error instead of opening a battle. Bad entries
// do not stop the list: 1:5 after them still pays 5 stones. Entry 28 does stop it, so 1:9 pays
// nothing, and its marker replaces the texts gathered before.
TEST_F(Expedition, ABadEntryIsSkippedAndTheExitEndsTheList) {
  const int stones = Role().fairyStone;
  EXPECT_EQ(Reward({"abc", "24:7", "20", "1:5", "28", "1:9"}), "ExitExperience");
  EXPECT_EQ(Role().fairyStone, stones + 5);
  EXPECT_TRUE(TakeError("奖励参数不正确abc"));
  EXPECT_TRUE(TakeError("奖励参数不正确24:7"));
  EXPECT_TRUE(TakeError("的战斗"));
  Wait(0.3f);
  EXPECT_FALSE(UIManager::IsShown<UIBattlePopup>());
}

TEST_F(Expedition, ChestEquipmentCanBeWornOnlyIfTheKnapsackTookIt) {
  FixtureTables::Install("box_mj", "ID,Level,Type,Equip,Probability3\n1,2,1,1,1");
  EnterRealm();
  for (const bool hasRoom : {true, false}) {
    // The knapsack loses one place at a time until IsBackpackEmpty turns false, which is the state
    // without room.
    if (!hasRoom) {
      while (GameDataManager::IsBackpackEmpty()) GameDataManager::AddKnapsackCount(-1);
    }
    Reward({"26"});
    Panel<UIExperience>().ContinueClick();
    Wait(1.1f);
    if (hasRoom) Shot("RealmChest");
    ASSERT_TRUE(WaitFor<UIEquipInfoPopup>());
    EXPECT_EQ(Player::Has("UIEquipInfoPopup/equip"), hasRoom);
    Panel<UIEquipInfoPopup>().Hide();
    Wait(0.5f);
  }
  // The log still holds just the entry, so neither the chests nor the clicks moved the run on. The
  // equipment does not join the loot of the run either.
  EXPECT_EQ(BoxCount(), 1);
  EXPECT_TRUE(Run().gameItems.empty());
}

// No item has the id -1. The second box shows that the chest gave control back, for Continue could
// not have moved on while it stayed open.
TEST_F(Expedition, AChestWhoseItemCannotBeShownStillCloses) {
  EnterRealm();
  Panel<UIExperience>().Map().ShowBox(MakeGameItem({.id = -1, .type = GameItemType::Prop}), false, false);
  Wait(2);
  Continue();
  EXPECT_EQ(BoxCount(), 2);
}

TEST_F(Expedition, AtHalfHealthHealingIsOfferedAndTheBattleOpensOnce) {
  EnterRealm();
  FindStones(120);
  SetHealth(50, 100);
  Reward({"20"});
  Wait(1.5f);
  Shot("UIExperienceRecover");
  int battles = 0;
  // The counter takes the place of the battle, so both buttons can be pressed without one
  // starting.
  Panel<UIExperienceRecover>().SetAction([&] { ++battles; });
  // Both buttons are looked up before either is pressed, and their handlers are called directly
  // within one frame. That is how a second press can arrive before the panel has gone.
  auto& heal = *Player::Find("UIExperienceRecover/recover").GetComponent<ButtonExt>();
  auto& close = *Player::Find("UIExperienceRecover/close").GetComponent<ButtonExt>();
  heal.onClick();
  close.onClick();
  Wait(0.5f);
  EXPECT_EQ(battles, 1);
  EXPECT_EQ(Run().hp, 100);

  // This time the action is left as the game set it, so declining to heal must open the real
  // battle.
  SetHealth(50, 100);
  Reward({"20"});
  player.Tap("UIExperienceRecover/exitBtn");
  EXPECT_TRUE(WaitFor<UIBattlePopup>());
}

// The fate adds 50% when the loot is paid: 70 is shown on both screens, and 70 + 35 = 105 reaches
// the character. The healing sets health from 1 to 100 and is no longer on offer when the exit
// screen is opened again.
TEST_F(Expedition, GivingUpOffersOneHealingAndPaysTheLoot) {
  FixtureTables::Install("fate", "ID,EffectType,Param0\n1,55,50%");  // half as many fairy stones again
  FateDataManager::SetFateID({1});
  EnterRealm();
  FindStones(70);
  SetHealth(1, 100);
  Wait(0.2f);
  EXPECT_EQ(Player::TextOf("UIExperience/awardGroup"), "70") << "the loot as found";
  player.Tap("UIExperience/experience");
  Wait(1.5f);
  Shot("UIExperienceExit");
  EXPECT_EQ(Player::TextOf("UIExperienceExit/awardGroup"), "70\n灵石");
  player.Tap("UIExperienceExit/recover");
  player.Tap("UIExperience/experience");
  EXPECT_EQ(Run().hp, 100);
  EXPECT_FALSE(Player::Has("UIExperienceExit/recover"));

  const int stones = Role().fairyStone;
  player.Tap("UIExperienceExit/exitBtn");
  ASSERT_TRUE(WaitForHome());
  EXPECT_EQ(Role().fairyStone, stones + 105);
}

// The revival leads into a second battle, which this weak character loses as well. The second
// defeat screen has no revive button, and leaving from it pays the 70 stones once.
TEST_F(Expedition, ALostBossBattleCanBeFoughtAgainOnceAndThenEndsTheRunWithItsLoot) {
  EnterRealm();
  FindStones(70);
  const int stones = Role().fairyStone;
  LoseBossBattle();
  Wait(1.5f);
  Shot("UIExperienceFail");
  player.Tap("UIExperienceFail/revive");
  ASSERT_TRUE(WaitFor<UIBattlePopup>());
  ASSERT_TRUE(WaitFor<UIExperienceFail>(120));
  EXPECT_FALSE(Player::Has("UIExperienceFail/revive"));

  player.Tap("UIExperienceFail/start");
  ASSERT_TRUE(WaitForHome());
  EXPECT_EQ(Role().fairyStone, stones + 70);
  EXPECT_TRUE(Player::Sees("秘境挑战失败"));
}

// The run is over as soon as the system screen shows, but the award popup still lies on top. The
// guide may start once that popup has been tapped away.
TEST_F(Expedition, ADefeatCanLeadToTheSystemScreenWhoseGuideWaitsForTheLoot) {
  GuideManager::Init();
  EnterRealm();
  FindStones(70);
  LoseBossBattle();
  player.Tap("UIExperienceFail/systemBtn");
  ASSERT_TRUE(WaitFor<UIGoldfinger>());
  EXPECT_EQ(Run().id, 0);
  Wait(2);
  EXPECT_FALSE(GuideManager::IsDoing());
  player.Tap("UIAwardPopup/bg");
  EXPECT_TRUE(WaitUntil(GuideManager::IsDoing));
}

}  // namespace
}  // namespace qingya
