/*
 * Checks what SettleLife pays, records, writes as epitaph and reports when a life ends. Die shapes
 * a death against the best life on record, and the settlement then reads and updates that same
 * history. Records and payment therefore carry over from one death to the next within a test,
 * which is why the payment is compared as a difference and the epitaph test depends on the order
 * of its deaths.
 */
#include "life/Settlement.h"

#include <set>

#include "data/records/GameData.h"
#include "data/records/HistoryData.h"
#include "data/records/PlayerRecords.h"
#include "framework/FloatExtension.h"
#include "support/EngineTest.h"
#include "support/FakeServices.h"
#include "support/FixtureTables.h"

namespace qingya {
namespace {

using testing::ElementsAre;

class DeathSettlement : public EngineTest {
 protected:
  DeathSettlement() {
    services.InstallStarted();
    FixtureTables::Install("EXP", "ID,Soul\n1,100");
    // Section is a range of scores and Des holds lines parted by a semicolon, so "初;世" is shown as
    // "初，世". The ranges of 甲 and 乙 are the same, which gives one score two candidates.
    FixtureTables::Install("death",
                           "ID,Section,Des\n1,0;0,初;世\n2,40;60,甲\n3,40;60,乙\n4,50;90,丙\n5,10;20,丁");
  }

  /// A death that equals the best life, except for the first `missed` of age, battle power and realm.
  static Settlement Die(int missed, int age = 20, int startAge = 0) {
    GameDataManager::InitAge(age);
    GameDataManager::SetStartAge(startAge);
    HistoryData& best = HistoryDataManager::Data();
    // Each step of missed puts one more record a single point out of reach. With missed at 2, age
    // and battle power fall short by 1 and the realm still equals the best. This must be set
    // before SettleLife, which compares against it.
    best.maxAge = age + (missed > 0);
    best.maxBattle = FloatExtension::ToInt32(GameDataManager::GetBattlePower()) + (missed > 1);
    best.maxRoleLevel = 1 + (missed > 2);
    return SettleLife();
  }

  FakeServices services;
};

TEST_F(DeathSettlement, ThePaymentFollowsTheRecordsHeldAndTheYearsLived) {
  // Payment is 70 plus 40 for each of the three records held: 190, 150, 110, 70. A life begun at
  // 16 is cut by the years lived since: 4 years pay a tenth (19), 5 to 14 years half (95), 15
  // years all. A life begun at 0 is paid in full even at age 3.
  const struct {
    int missed, age, startAge, soul;
  } cases[] = {{0, 3, 0, 190},  {1, 20, 0, 150}, {2, 20, 0, 110}, {3, 20, 0, 70},
               {0, 20, 16, 19}, {0, 21, 16, 95}, {0, 30, 16, 95}, {0, 31, 16, 190}};
  for (const auto [missed, age, startAge, soul] : cases) {
    const int before = PlayerDataManager::Data().Atma;
    EXPECT_EQ(Die(missed, age, startAge).soul, soul) << missed << " missed, " << startAge << " to " << age;
    // SettleLife hands out the payment itself, so the balance must already have grown by the
    // amount it returns.
    EXPECT_EQ(PlayerDataManager::Data().Atma, before + soul);
  }
}

TEST_F(DeathSettlement, RecordsOnlyRise) {
  GameDataManager::InitAge(40);
  GameDataManager::SetProperty(1, 2, 3, 4);
  EXPECT_EQ(SettleLife().age, Standing::Better);
  GameDataManager::InitAge(30);
  // Just the first attribute beats the earlier life. It rises from 1 to 9, while 2, 3, 4 and the
  // age of 40 stay as they were.
  GameDataManager::SetProperty(9, 1, 1, 1);
  const Settlement second = SettleLife();
  EXPECT_EQ(second.age, Standing::Worse);
  EXPECT_EQ(second.realm, Standing::Equal);
  const HistoryData& best = HistoryDataManager::Data();
  EXPECT_THAT(
      (std::array{best.maxAge, best.maxPower, best.maxPhysique, best.maxIntelligence, best.maxAgility}),
      ElementsAre(40, 9, 2, 3, 4));
}

TEST_F(DeathSettlement, EpitaphsFitTheScoreAndRepeatOnlyWhenAllHaveBeenSeen) {
  EXPECT_EQ(Die(1).epitaph, "初，世") << "the first life";
  // Two deaths in a round must give two different texts, since equal ones would collapse in the
  // set. By the second round both have been seen, so the choice starts over, again without a
  // repeat inside the round.
  for (int round = 0; round < 4; ++round) {
    EXPECT_THAT((std::set{Die(1).epitaph, Die(1).epitaph}), testing::UnorderedElementsAre("甲", "乙"));
  }
  EXPECT_EQ(Die(2).epitaph, "丁") << "the score lies just above 10";
  EXPECT_EQ(Die(3).epitaph, "初，世") << "no row fits";
}

TEST_F(DeathSettlement, AgesAreReportedInBuckets) {
  // Ages are reported by the lower edge of their bucket: 37 as 36, 51 as 50, 199 as 195, 260 as
  // 250. The first death sends an extra event of its own, hence five events for four deaths.
  for (const int age : {37, 51, 199, 260}) Die(0, age);
  EXPECT_THAT(services.tracked, ElementsAre("lv:first_turn_age_36", "lv:turn_age_36", "lv:turn_age_50",
                                            "lv:turn_age_195", "lv:turn_age_250"));
}

}  // namespace
}  // namespace qingya
