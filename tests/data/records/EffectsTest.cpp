/*
 * Checks how effects from fates, talents and props are combined and used up. Fates and talents
 * come from table rows, and their managers add or replace values by effect type as ids are added,
 * switched or restored from a saved record. Prop effects are put in directly and carry their own
 * limit in years or uses.
 */
#include "data/records/PropData.h"
#include "data/records/RecordTest.h"
#include "data/records/TalentData.h"

namespace qingya {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

using RecordEffects = RecordTest;

TEST_F(RecordEffects, FatesAddUpByTypeAndARowGivesAtMostFour) {
  FixtureTables::Install(
      "fate", "ID,EffectType,Param0,Param1,Param2,Param3\n1,15;35;1;2;3,10%,0.05:0.15,1,1\n2,15,0.2");
  // Row 1 names five types but has four parameters, so the fifth gets no effect. Id 404 has no row
  // and adds nothing, though it stays in the list.
  FateDataManager::SetFateID({404, 1});
  EXPECT_THAT(FateDataManager::GetFateEffectValue(FateEffectType::EndYearRandomPhysique),
              FieldsAre(FateEffectType::EndYearRandomPhysique, 0.05f, 0.15f));
  EXPECT_EQ(FateDataManager::GetValue(FateEffectType::InitialPhysique), 0);

  // The second 2 and the rowless 405 are turned away, so Speed is 0.1 + 0.2.
  for (const int id : {2, 2, 405}) FateDataManager::AddFateID(id);
  EXPECT_FLOAT_EQ(FateDataManager::GetValue(FateEffectType::Speed), 0.3f);
  EXPECT_THAT(FateDataManager::Data().fateList, ElementsAre(404, 1, 2));

  FateDataManager::SetFateID({2});
  EXPECT_FLOAT_EQ(FateDataManager::GetValue(FateEffectType::Speed), 0.2f);
}

TEST_F(RecordEffects, AParameterThatIsNoNumberSpoilsOnlyItsOwnEffect) {
  GiveFates({{FateEffectType::Crit, "much"}, {FateEffectType::Speed, "0.5"}});
  EXPECT_EQ(FateDataManager::GetValue(FateEffectType::Speed), 0.5f);
  EXPECT_TRUE(TakeError("气运参数有误"));
}

TEST_F(RecordEffects, TalentsAddOrReplaceInOrderAndSwitchAtOnce) {
  FixtureTables::Install("m_fate",
                         "ID,EffectType,EffectValueType,EffectParam0\n1,16,1,0.1\n2,16,1,0.2\n3,16,0,0.5");
  const auto damage = [] { return TalentDataManager::GetValue(TalentEffectType::Damage); };
  EXPECT_FALSE(TalentDataManager::GetTalentEffectValue(TalentEffectType::Damage));

  // EffectValueType 1 adds and 0 replaces what came before: 0.1 + 0.2 = 0.3, then 0.5.
  TalentDataManager::UnLock(1);
  TalentDataManager::UnLock(2);
  EXPECT_FLOAT_EQ(damage(), 0.3f);
  TalentDataManager::UnLock(3);
  EXPECT_FLOAT_EQ(damage(), 0.5f);
  TalentDataManager::UnactivatedTalent(3);
  // Unlocking a talent that is already owned does not switch it back on.
  TalentDataManager::UnLock(3);
  EXPECT_FLOAT_EQ(damage(), 0.3f);
  TalentDataManager::ActivateTalent(3);
  EXPECT_FLOAT_EQ(damage(), 0.5f);
}

TEST_F(RecordEffects, ARecordThatDoesNotSayHasEveryTalentOnButAllOffIsRemembered) {
  // The JSON has no list of active talents, which counts as all on; an empty list saved later must
  // stay distinct from that.
  WriteFile("TalentData.dat", R"({"talentList":[4]})");
  EXPECT_THAT(TalentDataManager::UseTalentList(), ElementsAre(4));
  TalentDataManager::UnactivatedTalent(4);
  RestartEngine();
  EXPECT_THAT(TalentDataManager::UseTalentList(), ElementsAre());
}

TEST_F(RecordEffects, APropEffectRunsDownByYearsOrByUses) {
  PropEffectValue yearly{.effectValue1 = 1}, counted{.effectValue1 = 0.2f};
  yearly.AddEffectTimer(2);
  counted.AddEffectCount(2);
  PropDataManager::AddPropEffect(PropEffectType::GainExp, yearly);
  PropDataManager::AddPropEffect(PropEffectType::ShopDiscount, counted);

  for (const float left : {1.f, 0.f}) {
    PropDataManager::PassTime();
    EXPECT_EQ(PropDataManager::GetPropEffect(PropEffectType::GainExp).effectValue1, left);
  }
  // The true argument uses up one count per read. Two years have passed by now, and both uses are
  // still there.
  for (const float read : {0.2f, 0.2f, 0.f}) {
    EXPECT_EQ(PropDataManager::GetPropEffect(PropEffectType::ShopDiscount, true).effectValue1, read);
  }
  EXPECT_TRUE(HasLogged("ShopDiscount propValue1 0.20"));
}

}  // namespace
}  // namespace qingya
