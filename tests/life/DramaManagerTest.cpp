/*
 * Checks how a life is told year by year: a bracket's counts become a plan of event types, the
 * plan is walked one text box at a time, and passing years, trials and rewards change the
 * character's record. The plan tests call YearPlan directly, while the Drama tests ask
 * DramaManager for one text box after another and compare ids. The record sits in static managers,
 * so a test sets it up, acts, and reads the same record back. Where chance matters, rolls are
 * scripted or the fixture tables are cut down until the outcome is settled.
 */
#include "life/DramaManager.h"

#include "data/records/BoxData.h"
#include "data/records/DramaData.h"
#include "data/records/RecordTest.h"
#include "data/tables/StoryRows.h"
#include "engine/system/Random.h"
#include "life/StoryOption.h"
#include "life/StoryTest.h"
#include "life/YearPlan.h"
#include "life/screens/UIDiePopup.h"
#include "life/screens/UILotteryPopup.h"

namespace qingya {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::SizeIs;

using Plan = RecordTest;

/// The extra events of each year of a plan.
std::vector<std::vector<DramaType>> DrawYears(int years, int random, int lover, int friends) {
  // Both limits count as years: with years = 5 the bracket runs from 11 to 15, which is five ages.
  main_Info bracket;
  bracket.FloorLimit = 11;
  bracket.UpperLimit = 10 + years;
  bracket.Random = random;
  bracket.Lover = lover;
  bracket.Friend = friends;
  std::vector<std::vector<DramaType>> extras;
  DramaType previous = DramaType::main;
  for (const DramaType type : YearPlan::Draw(bracket)) {
    // A main event has to come directly after a zx and nowhere else. Because previous starts as
    // main, a plan that opens with main fails here too.
    EXPECT_EQ(type == DramaType::main, std::exchange(previous, type) == DramaType::zx);
    // A zx opens a new year, and a type that sorts above main joins the latest one. back()
    // therefore relies on the plan starting with a zx.
    if (type == DramaType::zx) extras.emplace_back();
    if (type > DramaType::main) extras.back().push_back(type);
  }
  return extras;
}

TEST_F(Plan, SpreadsEachKindOverTheYearsRarestFirstAndDropsWhatDoesNotFit) {
  using enum DramaType;
  EXPECT_THAT(DrawYears(5, 10, 0, 5), testing::AllOf(SizeIs(5), Each(ElementsAre(friend_, random, random))));
  // Two years with three places each hold six extras. Two lover and two friend events take four of
  // them, so two of the six random events fit and the other four are logged as left over.
  EXPECT_THAT(DrawYears(2, 6, 2, 2), testing::AllOf(SizeIs(2), Each(ElementsAre(lover, friend_, random))));
  EXPECT_TRUE(HasLogged("剩余random:4"));
}

TEST_F(Plan, DrawsOnlyRowsWhoseWindowsHoldTheCharacter) {
  // At age 5 and luck 40, "young" ends one year too early and "lucky" starts one point too late.
  // "fits" has equal lower and upper limits, so it passes only if both ends are inclusive.
  FixtureTables::Install(
      "random_1",
      "ID,FloorLimit,UpperLimit,LuckMin,LuckMax\nyoung,1,4,0,99\nlucky,1,9,41,99\nfits,5,5,40,40");
  FixtureTables::Install("branch_1",
                         "ID,FloorLimit,UpperLimit,KindnessMin,KindnessMax\nmean,1,9,0,69\nfits,5,5,70,70");
  FixtureTables::Install("friend", "ID,AgeMin,AgeMax\nold,6,9\nfits,5,5");
  GameDataManager::InitAge(5);
  GameDataManager::SetTrune(40);
  GameDataManager::SetCharacter(70);
  main_Info bracket;
  bracket.OutsideRandom = "random_1";
  bracket.OutsideBranch = "branch_1";
  for (const DramaType type : {DramaType::random, DramaType::branch, DramaType::friend_}) {
    // Fixing the roll leaves the filter to decide the result: "fits" is the last row of each
    // table, behind the unsuitable ones.
    Random::Script({0});
    EXPECT_EQ(YearPlan::SelectEvent(type, bracket).id, "fits");
  }
}

class Year : public RecordTest {
 protected:
  Year() { FixtureTables::Install("EXP", "ID,UpperLimit,AutoIncrease,Money\n1,1000,10,3"); }
  GameData& role = GameDataManager::Data();
};

TEST_F(Year, TakesAFatesShareOfTheStonesBeforeItPaysTheIncome) {
  // The share is taken from the 5 stones held before the year's income: half of 5 is 2.5, which
  // becomes 2. Taken after the other gains it would be half of 28.
  GiveFates({{FateEffectType::YearlyFairyGain, "0.5"}, {FateEffectType::EndYearFairyGain, "20"}});
  role.fairyStone = 5;
  DramaManager::PassYear();
  EXPECT_EQ(role.fairyStone, 5 - 2 + 20 + 3);
  EXPECT_EQ(role.roleExp, 10);
}

TEST_F(Year, EverySeventhChangesThePhysiqueByAtLeastOne) {
  // One to two per cent of 10 rounds to nothing, so the loss of a whole point shows the minimum at
  // work. Starting from age 5, the first year brings no change and the second, reaching 7, does.
  GiveFates({{FateEffectType::EndYearRandomPhysique, "-0.02:-0.01"}});
  role.physique = 10;
  role.age = 5;
  DramaManager::PassYear();
  EXPECT_EQ(role.physique, 10);
  DramaManager::PassYear();
  EXPECT_EQ(role.physique, 9);
}

using Trial = Year;

TEST_F(Trial, ComparesWithTheFatesAppliedAndChargesAfterwards) {
  // Requirements grow by a quarter and are rounded, halves to even: 10 becomes 12.5 and then 12,
  // while 11 becomes 13.75 and then 14. The charge is a tenth of the stones, 10.5 rounded to 10,
  // which leaves 95 even after a failed trial. In the stone trial 84 becomes 105, met exactly
  // because the charge comes after the comparison. Kind 0 and an empty trial pass without text or
  // charge; malformed ones fail, also without a charge.
  GiveFates({{FateEffectType::PropertyRequire, "0.25"}, {FateEffectType::PropertyAbatementFairy, "0.1"}});
  role.power = 12;
  const struct {
    const char* trial;
    bool isPassed;
    const char* text;
    int stonesLeft;
  } cases[] = {
      {"2:10", true, "<color=green>（当前力量12>=12，成功）</color>", 95},
      {"2:11", false, "<color=red>（当前力量12<14，失败）</color>", 95},
      {"1:84", true, "<color=green>（当前灵石105>=105，成功）</color>", 95},
      {"0:99", true, "", 105},
      {"", true, "", 105},
      {"2", false, "", 105},
      {"2:many", false, "", 105},
  };
  for (const auto& each : cases) {
    role.fairyStone = 105;
    const TrialResult result = OptionTest(each.trial);
    EXPECT_EQ(result.isPassed, each.isPassed) << each.trial;
    EXPECT_EQ(result.text, each.text);
    EXPECT_EQ(role.fairyStone, each.stonesLeft) << each.trial;
  }
}

using Reward = Year;

TEST_F(Reward, AmountsAreAlwaysToldButAppliedOnlyOutsideTheTribulation) {
  // Four of the six entries add nothing to the text: kinds 20, 0 and 11, and the blank one. The
  // text must be the same whether or not the last argument lets the amounts reach the record.
  const std::vector<std::string> entries = {"1:50", "20:1", "", "0:1", "6:-10", "11:-5"};
  const std::string text = "<color=green>灵石+50</color>,<color=red>心情-10</color>";
  EXPECT_EQ(DramaManager::GetReward(entries, ',', false), text);
  EXPECT_EQ(role.fairyStone, 0);
  EXPECT_EQ(DramaManager::GetReward(entries, ',', true), text);
  EXPECT_EQ(role.fairyStone, 50);
  EXPECT_EQ(role.mood, 90);

  // Each amount equals its kind number, so two kinds swapped in the mapping would show up as two
  // swapped values.
  DramaManager::GetReward({"2:2", "3:3", "4:4", "5:5", "7:7", "8:8", "9:9", "10:10"}, ',', true);
  EXPECT_THAT((std::vector{role.power, role.physique, role.wisdom, role.agility, role.roleExp, role.fortune,
                           role.age, role.spiritRoot.MaxValue()}),
              ElementsAre(2, 3, 4, 5, 7, 8, 9, 10));
}

TEST_F(Reward, BadEntryIsSkippedAndTheRestApply) {
  // The bad entries cover a kind that is no number, a missing or unreadable amount, and item ids
  // absent from the tables. Each one is reported with its own text, and the valid entry behind it
  // still applies: six rounds of +2 make 12.
  for (const char* bad : {"abc:5", "5", "2:", "2:x", "13:1:404:1", "14:1:404"}) {
    EXPECT_EQ(DramaManager::GetReward({bad, "3:2"}, ',', true), "<color=green>体质+2</color>");
    EXPECT_TRUE(TakeError(std::string("奖励参数不正确") + bad));
  }
  EXPECT_EQ(role.physique, 12);
}

TEST_F(Reward, ItemsAreNamedOrDrawnAndGoIntoTheKnapsack) {
  FixtureTables::UseShipped();
  FixtureTables::Install("equip", "ID,Name,Level,Type,AffixGj,AffixKx\n7,竹剑,1,0,1,1");
  FixtureTables::Install("skill", "ID,Name,Level,RoleLevel,Quality\n8,吐纳,1,1,2");
  // Id 8 appears in no entry, so the skill is drawn by its terms, whereas the sword is named by
  // its id 7 and given quality 3.
  EXPECT_EQ(DramaManager::GetReward({"13:1:7:3", "13:2:7:3", "14:0:2"}, '\n', true),
            "获得装备<color=green>竹剑</color>\n获得功法<color=green>吐纳</color>");
  EXPECT_EQ(GameDataManager::GetGameItems(GameItemType::Equip).at(0)->quality, 3);
  EXPECT_THAT(GameDataManager::GetGameItems(GameItemType::Skill), SizeIs(1));
}

class Drama : public StoryTest {
 protected:
  // An empty id stands for a life with no further text box.
  static std::string NextID() { return DramaManager::GetNextTextBoxInfo().value_or(TextBoxInfo{}).id; }
};

TEST_F(Drama, ChainStepsCountForNothingAndMissingRowsAreSkipped) {
  // The year of a1 continues through NextTextID to b, whose Age is 0, and then to a row that does
  // not exist. The third call has to get past that gap, an empty random draw and the lacking main
  // row for age 1 before it reaches a2. Only a1 and a2 add to the counters.
  FixtureTables::Install("zx_1", "ID,Age,NextTextID\na1,1,b\nb,0,gone\na2,2");
  FixtureTables::Install("main_1", "ID,Age\nm2,2");
  EXPECT_EQ(NextID(), "a1");
  EXPECT_EQ(NextID(), "b");
  EXPECT_EQ(DramaDataManager::Data().passDramaCount, 1);
  EXPECT_EQ(NextID(), "a2");
  EXPECT_EQ(BoxDataManager::Data().boxExp, 2);
  EXPECT_TRUE(TakeError("ID:gone"));
  EXPECT_TRUE(TakeError("随机集合数量为0"));
  EXPECT_TRUE(TakeError("获取不到Main配置，年龄：1"));
}

TEST_F(Drama, LifeResumedAtAnyTapIsToldTheSameAndEndsAfterTheLastBracket) {
  // Since memory is wiped before each call, the place in the story has to come from the saved
  // record. Six years of two boxes are told, then the empty id brings the death popup.
  for (const char* id : {"a1", "m1", "a2", "m2", "a3", "m3", "a4", "m4", "a5", "m5", "a6", "m6", ""}) {
    DramaManager::GameOver();  // All that a relaunch forgets.
    EXPECT_EQ(NextID(), id);
  }
  EXPECT_TRUE(WaitFor<UIDiePopup>());
}

TEST_F(Drama, ResumedPlanOutsideEveryBracketIsDropped) {
  Role().age = 6;
  // The saved plan still holds two events, but at this age neither is told and the life ends at
  // once.
  DramaDataManager::SetDramaTypeList({DramaType::zx, DramaType::main});
  EXPECT_EQ(NextID(), "");
  EXPECT_TRUE(WaitFor<UIDiePopup>());
}

TEST_F(Drama, LuckCountsOnceItsReelHasStoppedAndASecondDrawWaitsForTheFirst) {
  // Both rows carry the same text, range and effect, so it doesn't matter which is drawn. The
  // upper limit is left out of the range, which makes 7 the sole possible luck.
  FixtureTables::Install("luckInfo",
                         "ID,Icon,DownLimit,UpperLimit,Des,EffectType,EffectParam1\n"
                         "1,luck_dire,7,8,下下签,6,-10\n2,luck_poor,7,8,下下签,6,-10");
  Begin();
  Role().age = 9;
  Role().fortune = 60;
  // Passing this year starts one draw and RandomLuck asks for another while the reel is still
  // turning. Three seconds in, luck is still 60; mood then falls in two separate steps, to 90 and
  // to 80.
  DramaManager::PassYear();
  DramaManager::RandomLuck();
  Wait(3);
  EXPECT_EQ(Role().fortune, 60);
  ASSERT_TRUE(WaitUntil([] { return Role().fortune == 7; }));
  Settle();
  EXPECT_EQ(LastBox(), "下下签\n心情-10");
  EXPECT_EQ(Role().mood, 90);
  EXPECT_TRUE(UIManager::IsShown<UILotteryPopup>());
  EXPECT_TRUE(WaitUntil([] { return Role().mood == 80; }));
}

}  // namespace
}  // namespace qingya
