/*
 * Checks which skills a MainSkillDeck offers, using tables where the odds leave one possible
 * stage. Each test sets the realm and sometimes a current skill or talent before it creates a
 * deck, then deals from it and reads the IDs, whose tens give the stage.
 */
#include "growth/MainSkillDeck.h"

#include "data/records/GameData.h"
#include "data/tables/GrowthRows.h"
#include "data/tables/ItemRows.h"
#include "support/EngineTest.h"
#include "support/FixtureTables.h"

namespace qingya {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

/// A skill's stage is its ID's tens. The plain odds give stage 2, the promoted ones stage 4.
class MainSkillPick : public EngineTest {
 protected:
  void SetUp() override {
    FixtureTables::Install("dujie2",
                           "ID,Level,Breakthrough,Probability1,Probability_jc3\n"
                           "1,1,1,1,1\n2,1,2,1,1\n3,4,1,1,1\n4,4,2,1,1\n5,5,2,1,1");
    FixtureTables::Install("role_skill",
                           "ID,SkillStage,RoleLevel\n21,2,2;8;9\n22,2,2\n23,2,2\n24,2,3\n41,4,2\n61,6,2;8");
  }

  // A realm spans four levels and this picks its first: realm 1 is level 1, realm 2 is level 5.
  static void EnterRealm(int realm) { GameDataManager::Data().roleLevel = realm * 4 - 3; }

  static std::vector<int> Deal(MainSkillDeck& deck, int cards) {
    std::vector<int> ids;
    for (const role_skill_Info* skill : deck.Deal(cards)) ids.push_back(skill->ID);
    return ids;
  }

  /// A talent that is sure to force stage 6 on every `interval`th deal.
  static void GiveTalent(int effectType, int interval) {
    FixtureTables::Install("m_fate", "ID,EffectType,EffectParam0,EffectParam1,EffectParam2\n1," +
                                         std::to_string(effectType) + "," + std::to_string(interval) +
                                         ",2,6");
    TalentDataManager::UnLock(1);
  }
};

// Odds are looked up by the realm before the current one. Realm 5 uses Level 4 and so row 4, while
// realm 4 looks for Level 3 and drops to Level 1, row 2. Realm 1 has none before it and still gets
// row 2.
TEST_F(MainSkillPick, TheOddsAreThoseOfTheRealmLeftOrOfTheNearestLowerOne) {
  for (const auto& [realm, row] : {std::pair{1, 2}, {2, 2}, {4, 2}, {5, 4}, {9, 5}}) {
    EnterRealm(realm);
    EXPECT_EQ(MainSkillDeck(2).Odds()->ID, row) << realm;
  }
}

TEST_F(MainSkillPick, ADealHasNoTwinsNorTheCurrentSkillAndFallsBackOnTheNearestStage) {
  GameDataManager::SetMainSkill(22);
  MainSkillDeck deck(1);
  // Without the current skill 22, stage 2 has only 21 and 23 for this realm. The third card comes
  // from stage 4, which is nearer than 61's stage 6.
  EXPECT_THAT(Deal(deck, 3), UnorderedElementsAre(21, 23, 41));
  deck.Promote();
  EXPECT_THAT(Deal(deck, 1), ElementsAre(41));

  EnterRealm(12);
  MainSkillDeck last(1);
  // Skill 21 alone lists RoleLevel 9, so three cards asked give one.
  EXPECT_THAT(Deal(last, 3), ElementsAre(21));
}

TEST_F(MainSkillPick, TheTalentCountsTheDealsAfterTheFirstAndForcesOneCard) {
  EnterRealm(2);
  GiveTalent(3, 3);
  MainSkillDeck deck(1);
  for (int deal = 0; deal <= 6; ++deal) {
    const std::vector<int> hand = Deal(deck, 2);
    EXPECT_EQ(hand[0] == 61, deal == 3 || deal == 6) << deal;
    EXPECT_EQ(hand[1] / 10, 2);
  }
}

// Skill 61 is open in realm 8, so a forced stage 6 would show. More than one deal is needed
// because the first is not counted.
TEST_F(MainSkillPick, NoTalentActsFromTheEighthRealmOn) {
  EnterRealm(8);
  GiveTalent(static_cast<int>(TalentEffectType::FateProbability), 1);
  MainSkillDeck deck(1);
  for (int deal = 0; deal < 3; ++deal) EXPECT_THAT(Deal(deck, 1), ElementsAre(21));
}

}  // namespace
}  // namespace qingya
