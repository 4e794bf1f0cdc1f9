/*
 * Checks the tribulation, the trial a role passes to reach the next realm. The first tests cover
 * its rules, while the others play the screen with a story table installed beforehand. A story
 * runs from node to node by the chosen options; each node may bring strikes, progress and rewards.
 * Lost battle power shows at once, but other rewards are held back until success, after which the
 * player picks a main skill.
 */
#include "growth/Tribulation.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/records/GameData.h"
#include "framework/FloatExtension.h"
#include "growth/screens/UIGetBattlePopup.h"
#include "growth/screens/UISurviveCatastrophe.h"
#include "life/screens/UIDiePopup.h"
#include "life/screens/UIEquipInfoPopup.h"
#include "life/screens/UIGame.h"
#include "support/FakeServices.h"
#include "support/FixtureTables.h"
#include "support/GameTest.h"
#include "support/Lives.h"

namespace qingya {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using TribulationRules = EngineTest;

TEST_F(TribulationRules, ASeriesEndsWithTwoMissesAndAHit) {
  // The last three strikes are always miss, miss, hit, so only the others vary. For 8 strikes with
  // 4 hits, the first five hold 3 hits; for 3 with 1 nothing is left to draw.
  for (const auto& [count, hits] : {std::pair{3, 1}, {5, 2}, {5, 3}, {8, 4}}) {
    const std::vector<bool> strikes = Tribulation::DrawStrikes(count, hits);
    ASSERT_EQ(std::ssize(strikes), count);
    EXPECT_EQ(std::ranges::count(strikes, true), hits);
    EXPECT_THAT(std::vector(strikes.end() - 3, strikes.end()), ElementsAre(false, false, true));
  }
  // Too few strikes are raised to 3 and surplus hits cut to the one that fits.
  EXPECT_THAT(Tribulation::DrawStrikes(2, 9), ElementsAre(false, false, true));
  // The division drops the fraction towards zero, so 5 damage over two hits makes 2 each.
  EXPECT_EQ(Tribulation::DamagePerHit(-5, 2), -2);
}

TEST_F(TribulationRules, TheProgressDecidesTheQuality) {
  // The limits are 85 and 100, tested on both sides. Progress of 130 is cut to 100.
  for (const auto& [progress, quality] : {std::pair{84, 1}, {85, 2}, {99, 2}, {100, 3}, {130, 3}}) {
    Tribulation trial;
    trial.AddProgress(progress);
    EXPECT_EQ(trial.Quality(), quality) << progress;
    EXPECT_LE(trial.Progress(), 100);
  }
}

class TribulationScreen : public GameTest {
 protected:
  void SetUp() override {
    services.InstallStarted();
    SetUpScreens();
    // Level 4 is the last of the first realm, so one success leads to level 5 and the second
    // realm.
    StartLife(4, 20);
    fullPower = FloatExtension::ToInt32(GameDataManager::GetBattlePower());
  }

  /// A story whose every step gives 7 power and calls down one hit of `damage`.
  void BeginWithDamage(int damage) {
    // The node named hit leads back to itself, so a test can take as many hits as it needs. The
    // last option has no target and ends the story. Each round brings three strikes with one hit
    // and adds 0.45 progress.
    FixtureTables::Install("dujie",
                           fmt::format("ID,Level,Des,Light,Upgrade,Reward,Option1,OptionEffect1,Option2\n"
                                       "start,1,云来,,,,硬接,hit\n"
                                       "hit,1,雷落,3;1,0.45,11:-{};2:7,硬接,hit,收功",
                                       damage));
    Open<UISurviveCatastrophe>();
  }

  void Choose(std::string_view option) {
    Wait(0.5f);
    player.TapText(option);
    // Covers the strikes and their animation, so the next option can be tapped afterwards.
    Wait(4.6f);
  }

  // Reads the number on screen, which changes during the trial while the role record does not.
  static int ShownPower() { return std::stoi(Player::TextOf("fightingText")); }

  FakeServices services;
  int fullPower = 0;
};

TEST_F(TribulationScreen, ASurvivorBreaksThroughAndPicksAMainSkill) {
  GameDataManager::SetProperty(60, 60, 60, 60);
  // Gives the role a skill to replace, which is needed for the old skill's icon to appear below.
  GameDataManager::SetMainSkill(102);
  Open<UISurviveCatastrophe>();
  // Nothing has been lost yet, so no heal is offered.
  EXPECT_FALSE(Player::Has("increaseBattle"));
  player.Tap("jumpAnim");
  Wait(0.5f);
  player.Tap("optionGroup[2]/optionItem");
  Wait(1.12f);
  Shot("TribulationStrike");
  ASSERT_TRUE(WaitUntil([] { return Player::Has("jumpAnim"); }));
  Wait(3);
  Shot("UISurviveCatastrophe");
  ASSERT_TRUE(WaitUntil(
      [&] {
        // Taps as part of the waiting: whenever an option is open it is chosen, until the trial is
        // won.
        if (Player::CanTap("optionItem")) player.Tap("optionItem");
        return Player::Has("succeedPanel");
      },
      60));
  // The close button comes a little later than the panel, so an early tap cannot skip it.
  EXPECT_FALSE(Player::Has("succeedPanel/close"));
  Wait(2.1f);
  Shot("UISucceedPanel");
  player.Tap("succeedPanel/close");
  Wait(3.2f);
  Shot("UIRoleSkillSelect");

  player.Tap("oldIcon_Btn");
  ASSERT_TRUE(WaitFor<UIEquipInfoPopup>());
  UIManager::HideUI<UIEquipInfoPopup>();
  player.Tap("itemGroup[1]/select");
  ASSERT_TRUE(WaitFor<UIGame>());
  EXPECT_EQ(GameDataManager::Data().RoleLevelRealm(), 2);
  // 102 must have been replaced, since the deck leaves out the current skill, and 0 would mean
  // that none was chosen.
  EXPECT_THAT(GameDataManager::Data().skillData.mainSkill, testing::Not(testing::AnyOf(0, 102)));
  EXPECT_EQ(UIManager::GetBase<UISurviveCatastrophe>(), nullptr);
}

TEST_F(TribulationScreen, RewardsWaitForSuccessWhichIsSavedAtOnce) {
  const int stones = GameDataManager::Data().fairyStone;
  FixtureTables::Install(
      "dujie",
      "ID,Level,Des,Light,Reward,Option1,OptionEffect1\n"
      "start,1,云来,,1:5,硬接,hit\nhit,1,雷落,4;2,11:-10;1:30,再来,calm\ncalm,1,无雷,,,收功");
  Open<UISurviveCatastrophe>();
  Choose("硬接");
  Choose("再来");
  // The reward of -10 is the loss for the whole node, shared by its two hits.
  EXPECT_EQ(ShownPower(), fullPower - 10);
  EXPECT_EQ(GameDataManager::Data().fairyStone, stones);

  player.TapText("收功");
  // The engine goes down right after the tap with no wait, so level and rewards must already be
  // saved. The stones are 5 from the first node and 30 from the second.
  RestartEngine(Exit::Crash);
  EXPECT_EQ(GameDataManager::Data().roleLevel, 5);
  EXPECT_EQ(GameDataManager::Data().fairyStone, stones + 35);
}

TEST_F(TribulationScreen, LosingAllPowerEndsTheLifeWithoutTheRewards) {
  const int power = GameDataManager::Data().power;
  BeginWithDamage(fullPower);
  Wait(0.5f);
  player.TapText("硬接");
  ASSERT_TRUE(WaitUntil([] { return ShownPower() == 0; }));
  EXPECT_EQ(GameDataManager::Data().roleLevel, 4);
  // The node's 7 power belongs to the rewards, so it is lost along with the life.
  EXPECT_EQ(GameDataManager::Data().power, power);
  EXPECT_TRUE(WaitFor<UIDiePopup>());
}

TEST_F(TribulationScreen, TheHealIsPointedOutOnceAndSoldOnce) {
  // Three hits of three tenths leave about a tenth, so the role survives. After one hit 70 percent
  // is left and nothing pops up; after two it is 40 percent, and the popup comes this once.
  const int damage = fullPower * 3 / 10;
  BeginWithDamage(damage);
  Choose("硬接");
  EXPECT_FALSE(UIManager::IsShown<UIGetBattlePopup>());
  Choose("硬接");
  Shot("UIGetBattlePopup");
  services.video = FakeServices::Video::ClosedEarly;
  player.Tap("UIGetBattlePopup/ad");
  Choose("硬接");
  EXPECT_FALSE(UIManager::IsShown<UIGetBattlePopup>());
  // The video closed early has healed nothing.
  EXPECT_EQ(ShownPower(), fullPower - 3 * damage);

  services.video = FakeServices::Video::Pays;
  player.Tap("increaseBattle");
  Wait(0.5f);
  EXPECT_EQ(ShownPower(), fullPower - 3 * damage + FloatExtension::ToInt32(fullPower * 0.2f));
  EXPECT_FALSE(Player::Has("increaseBattle"));
  // Three rounds of 0.45 make 135 percent, shown as 100.
  EXPECT_THAT(Player::TextOf("progressText"), HasSubstr("100%"));
}

TEST_F(TribulationScreen, OnlyTheFifthTapOnTheBreakButtonHeals) {
  BeginWithDamage(1);
  // Ten taps show that a second set of five does not heal again. The heal may lift the power above
  // its full value.
  for (int tap = 1; tap <= 10; ++tap) {
    player.Tap("breakBtn");
    Wait(0.4f);
    EXPECT_EQ(ShownPower(), fullPower + (tap < 5 ? 0 : FloatExtension::ToInt32(fullPower * 0.2f))) << tap;
  }
}

TEST_F(TribulationScreen, ThePickRedrawsOnceForFreeAndImprovesOnce) {
  // A table without rows has no story to play, so the screen reports the error and goes straight
  // to success. That makes it a short way to the skill pick.
  FixtureTables::Install("dujie", "ID,Level");
  Open<UISurviveCatastrophe>();
  EXPECT_TRUE(TakeError("no starting node"));
  player.Tap("succeedPanel/close");
  player.Tap("freeRefresh");
  EXPECT_EQ(services.videosShown, 0);
  EXPECT_FALSE(Player::Has("freeRefresh"));
  // The role has no main skill, so there is no old one to show.
  EXPECT_FALSE(Player::Has("oldIcon_Btn"));
  player.Tap("refresh");
  Wait(0.2f);
  EXPECT_EQ(services.videosShown, 1);

  const std::string odds = Player::TextOf("quality2");
  player.Tap("promote");
  Wait(0.2f);
  EXPECT_NE(Player::TextOf("quality2"), odds);
  EXPECT_TRUE(Player::Sees("已提升"));
  // The odds improve only once, so this tap must not show another video.
  player.Tap("promote");
  Wait(0.2f);
  EXPECT_EQ(services.videosShown, 2);

  player.Tap("waive");
  EXPECT_TRUE(WaitFor<UIGame>());
  EXPECT_EQ(GameDataManager::Data().skillData.mainSkill, 0);
}

}  // namespace
}  // namespace qingya
