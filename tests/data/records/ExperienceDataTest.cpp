/*
 * Checks when a secret realm may be entered for free and how a run in it keeps hit points,
 * blessings, skills and loot. Entry depends on a clock that the test moves forward. The run is one
 * shared record that buffs and blessings change in turn, and a reset has to clear the blessing
 * totals along with it.
 */
#include "data/records/ExperienceData.h"
#include "data/records/RecordTest.h"
#include "framework/Const.h"

namespace qingya {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SecretRealmRecords : public RecordTest {
 protected:
  SecretRealmRecords() {
    FixtureTables::Install("fate_mj",
                           "ID,EffectType,Param0,Param1,Param2,Param3\n1,17,10%\n2,1;1;2;3,1,2,4,8");
  }

  static void Bless(int id, const std::string& faction = "") {
    ExperienceGameDataManager::AddBlessBuff(
        MakeGameItem({.id = id, .type = GameItemType::Benediction, .blessData = BlessData{faction}}));
  }

  const ExperienceGameData& run = ExperienceGameDataManager::Data();
};

TEST_F(SecretRealmRecords, TheFreeChallengeReturnsTenMinutesAfterARun) {
  ExperienceDataManager::UpdateCount();
  EXPECT_TRUE(ExperienceDataManager::UseCount());
  ExperienceDataManager::SaveExitTime();
  // One second short of ten minutes the challenge is still closed; exactly 600 seconds open it.
  SkipClock(599);
  ExperienceDataManager::UpdateCount();
  EXPECT_FALSE(ExperienceDataManager::UseCount());
  SkipClock(1);
  ExperienceDataManager::UpdateCount();
  EXPECT_TRUE(ExperienceDataManager::IsChallenge());
  EXPECT_EQ(redPoints, std::vector(3, RedPointType::Experience));
}

TEST_F(SecretRealmRecords, HitPointsStayWithinAMaximumThatBuffsAndBlessingsRaise) {
  ExperienceGameDataManager::SetMaxHp(1000);
  Bless(1);
  ExperienceGameDataManager::SetHP(-5);
  EXPECT_EQ(run.hp, 0);
  events.clear();

  // The bonuses are summed before scaling: 1000 * (1 + 0.1) = 1100 becomes 1000 * (1 + 0.1 + 0.2)
  // = 1300. The 200 by which the maximum rises are also given as hit points.
  ExperienceGameDataManager::AddBuff(ExperienceBuff::MaxHp, 0.2f);
  EXPECT_EQ(run.hp, 200);
  EXPECT_THAT(events, ElementsAre(Const::Event_ExperienceHpChanage, Const::Event_ExperienceRecoverHp,
                                  Const::Event_ExperienceBuffChanage));
  ExperienceGameDataManager::AddHp(5000);
  EXPECT_EQ(run.hp, 1300);
}

TEST_F(SecretRealmRecords, BlessingsAddUpAndThoseOfTheFactionAreCounted) {
  ExperienceGameDataManager::SetSkillType("sword");
  Bless(2, "sword");
  Bless(2, "fire");
  EXPECT_EQ(run.blessTypeCount, 1);
  // Row 2 lists type 1 twice, so one blessing gives 1 + 2 = 3 and two give 6, whatever their
  // faction.
  EXPECT_EQ(ExperienceGameDataManager::GetBlessEffect(ExperienceBlessEffectType::Power), 6);
  EXPECT_EQ(ExperienceGameDataManager::GetBlessEffect(ExperienceBlessEffectType::Wisdom), 0);
}

TEST_F(SecretRealmRecords, ALeftoverRunLeavesNoSkillsOrBlessingsBehind) {
  ExperienceGameDataManager::SetID(1);
  ExperienceGameDataManager::AddSkill(7);
  Bless(2);
  ExperienceGameDataManager::ResetLeftoverRun();
  EXPECT_THAT(run.skillList, IsEmpty());
  EXPECT_EQ(ExperienceGameDataManager::GetBlessEffect(ExperienceBlessEffectType::Power), 0);
  // Row 1 has no Power, so a value above 0 here would mean that the old blessing was still held
  // and summed again.
  Bless(1);
  EXPECT_EQ(ExperienceGameDataManager::GetBlessEffect(ExperienceBlessEffectType::Power), 0);
}

TEST_F(SecretRealmRecords, LootMergesStonesAndPropsWithoutTouchingTheReward) {
  const GameItemPtr stones = MakeGameItem({.type = GameItemType::Currency_FairyStone, .count = 30});
  // The same pointer comes in three times, so the run must keep a copy of its own to reach 90
  // while the original stays at 30. A found prop adds one, whatever its count: 1 + 1 = 2.
  // Equipment is not merged.
  for (const GameItemPtr& found :
       {stones, stones, stones, NewProp(1), NewProp(1, 5), NewEquip(1), NewEquip(1)}) {
    ExperienceGameDataManager::AddGameItemAward(found);
  }
  ASSERT_EQ(run.gameItems.size(), 4u);
  EXPECT_EQ(run.gameItems[0]->count, 90);
  EXPECT_EQ(run.gameItems[1]->count, 2);
  EXPECT_EQ(stones->count, 30);
}

}  // namespace
}  // namespace qingya
