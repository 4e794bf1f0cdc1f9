/*
 * Checks how NewLife::Build turns the prepared records into a starting role, and which rebirth
 * TimeTravel offers. Fates, talents, spirit roots and backpack items have to be set before Build,
 * which reads them and fills the attributes, equipment and knapsack. The shipped tables are used
 * except for role_attribute, whose values are replaced to make the sums easy to follow.
 */
#include "growth/NewLife.h"

#include "data/records/GameData.h"
#include "data/records/HistoryData.h"
#include "data/records/RecordTest.h"
#include "data/records/ShopRecords.h"
#include "data/tables/GrowthRows.h"
#include "data/tables/StaticData.h"
#include "engine/system/Random.h"
#include "growth/TimeTravel.h"
#include "support/Talents.h"

namespace qingya {
namespace {

using namespace testing;
using enum FateEffectType;

class NewLifeTest : public RecordTest {
 protected:
  NewLifeTest() {
    FixtureTables::UseShipped();
    // Level 1 differs from all later levels, so an attribute shows at once whether a life started
    // above the first level.
    std::string levels = "ID,Str,Int,Dex,Sta\n1,5,6,7,3";
    for (int level = 2; level <= 36; ++level) levels += fmt::format("\n{},20,21,22,23", level);
    FixtureTables::Install("role_attribute", levels);
  }

  static std::vector<int> Attributes() {
    return {Role().power, Role().wisdom, Role().agility, Role().physique};
  }
  static const GameData& Role() { return GameDataManager::Data(); }
};

TEST_F(NewLifeTest, APlainLifeHasTheFirstLevelsAttributesAndNothingElse) {
  GameDataManager::SetSpiritRoot({1, 2, 3, 4, 5});
  // Scripts the random draw so that the fortune checked below is always the same.
  Random::Script({0});
  NewLife::Build(7);
  EXPECT_EQ(Role().locksId, 7);
  EXPECT_EQ(Role().fortune, 31);
  EXPECT_THAT(Attributes(), ElementsAre(5, 6, 7, 3));
  // The second of the five numbers given to SetSpiritRoot goes to huo.
  EXPECT_EQ(Role().spiritRoot.huo, 2);
  EXPECT_EQ(Role().fairyStone, 0);
  EXPECT_EQ(Role().knapsackData.ItemCount(), 0);
}

// Power is 5 x 1.5 = 7.5, and physique 3 x 1.5 = 4.5; halves round to the even number. The fate's
// 3 is then added to power unchanged. The talent's 3 grows by a tenth to 3.3 and is rounded up to
// 4, so wisdom becomes 10.
TEST_F(NewLifeTest, FatesScaleTheBaseBeforeBonusesAndOnlyTalentsEarnTheGainBonus) {
  GiveFates({{Strength, "0.5"},
             {Physique, "0.5"},
             {InitialStrength, "3"},
             {GainProperty, "0.1"},
             {Huo, "10"},
             {InitialFairy, "150"}});
  GiveTalents({{TalentEffectType::InitialWisdom, "3"}});
  GameDataManager::SetSpiritRoot({1, 2, 3, 4, 5});
  NewLife::Build(1);
  // 7.5 rounds to 8 and 4.5 to 4.
  EXPECT_THAT(Attributes(), ElementsAre(8 + 3, 6 + 4, 7, 4));
  EXPECT_EQ(Role().spiritRoot.huo, 12);
  EXPECT_EQ(Role().fairyStone, 150);
}

// Level 4 is the last of the first realm, which is why no main skill comes with the gear.
TEST_F(NewLifeTest, RebirthInTheFirstRealmGivesGearButNoMainSkill) {
  GiveTalents({{TalentEffectType::RinneRebirth, "10,4,2,0"}});
  NewLife::Build(1);
  EXPECT_EQ(Role().knapsackData.GetEquipedEquip().size(), 5u);
  EXPECT_EQ(Role().knapsackData.GetEquipedSkill().size(), 3u);
  EXPECT_EQ(Role().skillData.mainSkill, 0);
}

// The rebirth starts at age 20 and level 5, with gear of quality 3 and 8 added to each attribute,
// so 20 becomes 28. The five pieces from the fates replace that gear on the body, and the older
// five stay in the knapsack. Together the fates' 4 and 5 would pass quality 6, where it stops.
TEST_F(NewLifeTest, FullEquipmentFatesAreWornOverTheGearOfRebirthAndStopAtTheTopQuality) {
  FixtureTables::Install("role_skill", "ID,SkillStage\n1,2\n8,3\n9,3");
  GiveTalents({{TalentEffectType::RinneRebirth, "20,5,3,8"}});
  GiveFates({{Level6AllEquip, "4"}, {Level6AllEquip, "5"}});
  NewLife::Build(1);
  EXPECT_EQ(Role().age, 20);
  EXPECT_EQ(Role().startAge, 20);
  EXPECT_EQ(Role().skillData.mainSkill, 8);
  EXPECT_THAT(Attributes(), ElementsAre(28, 29, 30, 31));
  ASSERT_EQ(Role().knapsackData.equipItems.size(), 10u);
  for (const GameItemPtr& piece : Role().knapsackData.equipItems)
    EXPECT_EQ(piece->quality, piece->IsWorn() ? 6 : 3);
}

TEST_F(NewLifeTest, EveryShippedRebirthTalentFillsEachSlotWithItsQuality) {
  for (const m_fate_Info* talent : StaticData::GetInfoList<m_fate_Info>()) {
    if (talent->EffectType != static_cast<int>(TalentEffectType::RinneRebirth)) continue;
    // Names the talent when a check fails, since all of them run through the same lines.
    SCOPED_TRACE(talent->ID);
    GameDataManager::Reset();
    TalentDataManager::UnLock(talent->ID);
    NewLife::Build(1);
    const auto ofItsQuality = Pointee(Field(&GameItemData::quality, std::stoi(talent->EffectParam2)));
    EXPECT_THAT(Role().knapsackData.equipItems, AllOf(SizeIs(5), Each(ofItsQuality)));
    EXPECT_THAT(Role().knapsackData.skillItems, AllOf(SizeIs(3), Each(ofItsQuality)));
  }
}

TEST_F(NewLifeTest, ABackpackItemThatFindsNoRoomWaitsForTheNextLife) {
  const GameItemPtr first = NewProp(1), second = NewProp(2);
  SystemShopDataManager::AddBackpackGameItem(first);
  SystemShopDataManager::AddBackpackGameItem(second);
  // Room for a single item: the first moves over and leaves an empty slot, while the second keeps
  // its place in the backpack list.
  GameDataManager::Data().knapsackData.knapsackCount = 1;
  NewLife::Build(1);
  EXPECT_TRUE(GameDataManager::GetGameItem(GameItemType::Prop, 1));
  EXPECT_THAT(SystemShopDataManager::Data().backpackList, ElementsAre(nullptr, second, nullptr));
}

TEST_F(NewLifeTest, TimeTravelReachesFurtherTheLongerTheBestLife) {
  // The ages lie on both sides of each limit: 39 still gives row 2 and 40 gives row 4.
  const std::pair<int, int> cases[] = {{21, 2},  {39, 2},  {40, 4},   {61, 4},   {62, 6},  {101, 6},
                                       {102, 8}, {137, 8}, {138, 10}, {201, 10}, {202, 13}};
  for (const auto& [bestAge, row] : cases) {
    HistoryDataManager::SetMaxAge(bestAge);
    EXPECT_EQ(TimeTravel::GetTargetID(), row) << bestAge;
    EXPECT_TRUE(TimeTravel::GetOffer());
  }
  // The best age is still 202, so row 13 is the target and it exists. Its EffectParam2 is not a
  // plain number, and no offer is made.
  FixtureTables::Install("m_fate", "ID,EffectParam0,EffectParam1,EffectParam2,EffectParam3\n13,10,3,50%,1");
  EXPECT_FALSE(TimeTravel::GetOffer());
}

}  // namespace
}  // namespace qingya
