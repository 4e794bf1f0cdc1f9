/*
 * Checks how level, experience, attributes, mood and fairy stones change, and how battle figures
 * are built from them. The fixtures install small tables; a test then grants fates or prop
 * effects, calls the static managers and reads the shared record back. That record carries state
 * from one call to the next, so the order of calls inside a test is part of the case. The recorded
 * events, sounds and errors show what a call announced or refused.
 */
#include <climits>

#include "data/records/EquipDataManager.h"
#include "data/records/GameData.h"
#include "data/records/HistoryData.h"
#include "data/records/PlayerRecords.h"
#include "data/records/PropData.h"
#include "data/records/RecordTest.h"
#include "data/records/RewardRecords.h"
#include "data/records/TalentData.h"
#include "data/tables/StaticData.h"
#include "framework/Const.h"

namespace qingya {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

class CharacterRules : public RecordTest {
 protected:
  CharacterRules() {
    FixtureTables::Install(
        "role_attribute",
        "ID,Str,Sta,Int,Dex\n1,1,2,3,4\n2,3,6,9,12\n3,5,10,15,20\n4,7,14,21,28\n5,9,18,27,36");
  }

  // Bound before the constructor body runs, so Data() is called before role_attribute is installed
  // here.
  const GameData& role = GameDataManager::Data();
};

// A level takes 10 points here: 9 are not enough, and 9 + 5 reaches level 4 with the surplus 4
// dropped. Level 4 closes realm 1, so 50 more points stop at 10 and only AddRoleLevel leads on.
TEST_F(CharacterRules, ExperienceRaisesTheLevelButStopsAtTheEndOfARealm) {
  GameDataManager::SetRoleLevel(3);
  EXPECT_FALSE(GameDataManager::AddRoleExp(9, 10));
  EXPECT_TRUE(GameDataManager::AddRoleExp(5, 10));
  EXPECT_EQ(role.roleExp, 0);
  EXPECT_FALSE(GameDataManager::AddRoleExp(50, 10));
  EXPECT_EQ(role.roleExp, 10);
  EXPECT_EQ(role.RoleLevelRealm(), 1);

  EXPECT_TRUE(GameDataManager::AddRoleLevel(1));
  EXPECT_EQ(LifeDataManager::Data().maxRoleLevel, 2);
  EXPECT_FALSE(GameDataManager::AddRoleLevel(1)) << "there is no level above the last row";
  EXPECT_THAT(HistoryDataManager::Data().upgradeCount, ElementsAre(std::pair(4, 1), std::pair(5, 1)));
}

// Each base is scaled and rounded first and subtracted afterwards: Power gains 4 - 2 = 2, while
// scaling the difference would give 2 * 1.5 = 3. Agility doubles, so it gains 24 - 8 = 16.
TEST_F(CharacterRules, ALevelAddsTheDifferenceOfTheFateScaledBases) {
  GiveFates({{FateEffectType::Strength, "0.5"}, {FateEffectType::Agility, "1"}});
  GameDataManager::SetProperty(100, 100, 100, 100);
  GameDataManager::AddRoleLevel(1);
  // Power: 4.5 rounds to 4 and 1.5 to 2.
  EXPECT_THAT(GameDataManager::GetRoleProperty(), FieldsAre(102, 104, 106, 116));
}

TEST_F(CharacterRules, ScaledExperienceRoundsHalvesToEven) {
  GiveFates({{FateEffectType::ExpGainSpeed, "0.5"}});
  // 3 * 1.5 = 4.5 becomes 4, and 5 * 1.5 = 7.5 becomes 8.
  GameDataManager::AddRoleExp(3, 100);
  EXPECT_EQ(role.roleExp, 4);
  GameDataManager::AddRoleExp(5, 100);
  EXPECT_EQ(role.roleExp, 4 + 8);
}

TEST_F(CharacterRules, AGainBonusAddsAtLeastOnePointButNotToFatesOrLosses) {
  GiveFates({{FateEffectType::GainProperty, "0.1"}});
  // A tenth of 3 is only 0.3, yet the bonus is 1, so 4 arrive; a tenth of 20 gives 22.
  GameDataManager::AddPower(PropertyChangeType::Drama, 3);
  GameDataManager::AddPhysique(PropertyChangeType::Prop, 20);
  GameDataManager::AddWisdom(PropertyChangeType::Fate, 10);
  GameDataManager::AddAgility(PropertyChangeType::Drama, -10);
  EXPECT_THAT(GameDataManager::GetRoleProperty(), FieldsAre(4, 22, 10, -10));
}

TEST_F(CharacterRules, MoodIsScaledEachWayAndStaysInBounds) {
  GiveFates({{FateEffectType::MoodDownSpeed, "1"}, {FateEffectType::MoodUpSpeed, "0.5"}});
  PropDataManager::AddPropEffect(PropEffectType::GainExp, {.effectValue2 = 2});
  // From a full 100, -20 doubles to -40. A gain is scaled and then gets the flat 2 of the prop
  // effect: 10 * 1.5 + 2 = 17. Without the bounds the last two steps would reach 154 and -40.
  for (const auto& [change, mood] : {std::pair(-20, 60), {10, 77}, {50, 100}, {-70, 0}}) {
    GameDataManager::AddMood(change);
    EXPECT_EQ(role.mood, mood);
  }
  EXPECT_THAT(sounds, ElementsAre("sad", "happy", "happy", "sad"));
}

TEST_F(CharacterRules, FortuneHasACeilingButNoFloor) {
  GameDataManager::AddForTrune(-5);
  EXPECT_EQ(role.fortune, -5);
  GameDataManager::AddForTrune(200);
  EXPECT_EQ(role.fortune, 100);
}

TEST_F(CharacterRules, OnlyGainsOfFairyStonesAreScaled) {
  GiveFates({{FateEffectType::BattleGainFairyGain, "0.2"}, {FateEffectType::AllGainFairy, "0.1"}});
  GameDataManager::AddFairyStone(AwardSourceType::Battle, 10);
  EXPECT_EQ(role.fairyStone, 13);
  PropDataManager::AddPropEffect(PropEffectType::GainFairyStone, {.effectValue2 = 0.5f});
  // The battle fate does not count for Drama, so this gain is 16, and the loss of 10 is taken as
  // it is.
  GameDataManager::AddFairyStone(AwardSourceType::Drama, 10);
  GameDataManager::AddFairyStone(AwardSourceType::Drama, -10);
  EXPECT_EQ(role.fairyStone, 13 + 16 - 10);

  // With 19 stones, spending 20 is refused without an event; spending 14 leaves 5, and the loss of
  // 8 stops at 0.
  EXPECT_FALSE(GameDataManager::UseFairyStone(20));
  EXPECT_TRUE(GameDataManager::UseFairyStone(14));
  GameDataManager::AddFairyStone(AwardSourceType::Drama, -8);
  EXPECT_EQ(role.fairyStone, 0);
  EXPECT_EQ(events, std::vector(5, Const::Event_FairyStoneChanage));
}

TEST_F(CharacterRules, SpendingANegativeAmountIsRefusedAndPaysNothing) {
  GameDataManager::AddFairyStone(AwardSourceType::Test, 10);
  PlayerDataManager::AddAtma(AwardSourceType::Test, 10);
  EXPECT_FALSE(GameDataManager::UseFairyStone(-5));
  EXPECT_FALSE(PlayerDataManager::UseAtma(-5));
  // INT_MIN has no positive counterpart in int, so the check cannot rely on negating the amount.
  EXPECT_FALSE(GameDataManager::UseFairyStone(INT_MIN));
  EXPECT_EQ(role.fairyStone, 10);
  EXPECT_EQ(PlayerDataManager::Data().Atma, 10);
  EXPECT_TRUE(TakeError("仙石花费不能为负数:-5"));
  EXPECT_TRUE(TakeError("魂晶花费不能为负数:-5"));
  EXPECT_TRUE(TakeError("仙石花费不能为负数:-2147483648"));
}

TEST_F(CharacterRules, HugeTotalsStopAtTheLimit) {
  // The second round would overflow a plain int sum. The stones stop at INT_MAX, and so does the
  // attack derived from the attributes.
  for (int i = 0; i < 2; ++i) {
    GameDataManager::AddFairyStone(AwardSourceType::Test, INT_MAX);
    GameDataManager::AddPower(PropertyChangeType::Test, INT_MAX);
  }
  EXPECT_EQ(role.fairyStone, INT_MAX);
  EXPECT_EQ(GameDataManager::GetRoleBattleInfo().attack, INT_MAX);
}

TEST_F(CharacterRules, AGainOfNothingIsNotAnnounced) {
  GameDataManager::AddRoleExp(0, 0);
  GameDataManager::AddRoleLevel(0);
  GameDataManager::AddPower(PropertyChangeType::Drama, 0);
  GameDataManager::AddMood(0);
  GameDataManager::AddFairyStone(AwardSourceType::Drama, 0);
  EXPECT_TRUE(GameDataManager::UseFairyStone(0));
  EXPECT_THAT(events, IsEmpty());
  EXPECT_THAT(sounds, IsEmpty());
}

// The two 5s tie and only one grows, to 7. The list and the fields run in different orders: the 1
// given second comes back fourth. The test saves before the growth, yet expects it after the
// restart.
TEST_F(CharacterRules, TheFirstOfTheStrongestRootsGrowsAndIsSaved) {
  GameDataManager::SetSpiritRoot({3, 1, 5, 5, 0});
  SaveManager::Save();
  GameDataManager::AddMaxSpiritRoot(2);
  RestartEngine();
  EXPECT_THAT(GameDataManager::Data().spiritRoot, FieldsAre(3, 7, 5, 1, 0));
}

class CharacterBattleStats : public RecordTest {
 protected:
  CharacterBattleStats() {
    // The digit that ends a column name is the quality, so the pieces made below with quality 2
    // read Attack2, Crt2, Stu2 and KCou2.
    FixtureTables::Install("equip",
                           "ID,Type,AffixGj,AffixKx,Attack2,Price1,Price2\n1,0,1,1,100,7,9\n2,1,1,1,100");
    FixtureTables::Install("equip_affix_gj", "ID,Crt2,Stu2\n1,0.1,0.2");
    FixtureTables::Install("equip_affix_gj_mj", "ID,Crt2,Stu2\n1,0.3,0.4");
    FixtureTables::Install("equip_affix_kx", "ID,KCou2\n1,0.5");
    GameDataManager::SetProperty(10, 10, 10, 10);
  }
};

TEST_F(CharacterBattleStats, FollowFromTheAttributesAndSumUpToTheBattlePower) {
  const BattleInfo stats = GameDataManager::GetRoleBattleInfo();
  EXPECT_THAT(std::tie(stats.hp, stats.defense, stats.attack, stats.speed), FieldsAre(720, 60, 180, 90));
  EXPECT_EQ(GameDataManager::GetBattlePower(), 4320);

  FixtureTables::Install("skill", "ID,Value\n1,0.5");
  GameDataManager::EquipSkill(NewSkill(1));
  EXPECT_EQ(GameDataManager::GetBattlePower(), 4680);

  BattleInfo withRates = stats;
  withRates.stun = 0.5f;
  withRates.dodgeDefense = 0.2f;
  // This overload rates only the stats it is given: the base is 4320 again, although the skill is
  // still worn.
  EXPECT_FLOAT_EQ(GameDataManager::GetBattlePower(withRates),
                  4320 + 720 * 2.3144f * 0.5f + 720 * 1.35f * 0.2f);
}

TEST_F(CharacterBattleStats, WeaponFatesScaleOnlyWeaponsAndAPreviewIgnoresWhatIsWorn) {
  GiveFates({{FateEffectType::WeaponProperty, "0.25"}, {FateEffectType::WeaponSpecialProperty, "0.5"}});
  const GameItemPtr sword = NewEquip(1, EquipType::Weapon, 2), robe = NewEquip(2, EquipType::Clothes, 2);
  sword->equipData->affixDataList = {{BattleAffixType::Crit}};
  robe->equipData->affixDataList = {
      {BattleAffixType::Crit}, {BattleAffixType::FightBackDefense}, {BattleAffixType::Stun}};
  GameDataManager::Equip(sword);

  const BattleInfo worn = GameDataManager::GetRoleBattleInfo();
  EXPECT_EQ(worn.attack, 180 + 125);
  EXPECT_FLOAT_EQ(worn.crit, 0.15f);

  // The list stands in for the worn sword and may hold null. The robe gets no weapon fates, so it
  // gives a plain 100 and 0.1. Its stun is the 0.4 of equip_affix_gj_mj, not the 0.2 of
  // equip_affix_gj.
  const BattleInfo preview = GameDataManager::GetRoleBattleInfo(GameItemList{nullptr, robe});
  EXPECT_EQ(preview.attack, 180 + 100);
  EXPECT_FLOAT_EQ(preview.crit, 0.1f);
  EXPECT_FLOAT_EQ(preview.fightBackDefense, 0.5f);
  EXPECT_FLOAT_EQ(preview.stun, 0.4f) << "the third affix has the rates of secret realms";
}

TEST_F(CharacterBattleStats, NatureTalentsAndDeveloperBonusesCount) {
  FixtureTables::Install("face_2", "ID,Param1,Param2\n1,7,0.2");
  FixtureTables::Install("m_fate", "ID,EffectType,EffectParam0\n1,27,0.1");
  GameDataManager::SetCharacterId(1);
  TalentDataManager::UnLock(1);
  GameDataManager::AddTempAdditionValue(BattleAffixType::Dodge, 0.3f);
  GameDataManager::AddTempAdditionValue(BattleAffixType::CritDefense, 0.3f);

  // Hp is 720 * 1.1 = 792. The 0.3 added for CritDefense leaves that stat at the 0.2 from face_2,
  // while Dodge takes its 0.3.
  const BattleInfo stats = GameDataManager::GetRoleBattleInfo();
  EXPECT_THAT(std::tie(stats.hp, stats.critDefense, stats.dodge), FieldsAre(792, 0.2f, 0.3f));
}

TEST_F(CharacterBattleStats, ASavedItemWithoutARowIsNotedAndAddsNothing) {
  EXPECT_EQ(GameDataManager::GetRoleBattleInfo(GameItemList{NewEquip(404)}).attack, 180);
  EXPECT_TRUE(HasLogged("404"));
}

TEST_F(CharacterBattleStats, AnUnknownQualityHasTheLowestPriceAndNoColour) {
  const equip_Info& sword = *StaticData::GetInfo<equip_Info>(1);
  EXPECT_EQ(EquipDataManager::GetEquipPrice(sword, 2), 9);
  // There is no price column for quality 7, so Price1 is used.
  EXPECT_EQ(EquipDataManager::GetEquipPrice(sword, 7), 7);
  EXPECT_EQ(EquipDataManager::GetEquipQualityColor(0), Palette::kClear);
}

}  // namespace
}  // namespace qingya
