/*
 * Checks the random draws of blessings and skills against fixture tables small enough that the
 * outcome is known whatever the dice say. Weights that leave one quality possible fix the quality,
 * and the faction set in the constructor decides which skills count as the character's own.
 */
#include "realm/RealmDraws.h"

#include <fmt/format.h>

#include <set>

#include "data/records/ExperienceData.h"
#include "data/records/GameData.h"
#include "data/tables/RealmRows.h"
#include "data/tables/StaticData.h"
#include "life/GameItemManager.h"
#include "support/EngineTest.h"
#include "support/FixtureTables.h"

namespace qingya {
namespace {

class RealmDraws : public EngineTest {
 protected:
  // Probability2 is the one weight given, so skills are drawn at quality 2. Faction a is the
  // character's own.
  RealmDraws() {
    FixtureTables::Install("faction_mj", "ID\na\nb\nc\nd\ne\nf");
    FixtureTables::Install("bless_mj", "ID,Probability2\n1,1");
    ExperienceGameDataManager::SetSkillType("a");
  }

  static std::vector<int> ReelOf(const SkillLottery& lottery) {
    std::vector<int> ids;
    for (const skill_mj_Info* skill : lottery.reel) ids.push_back(skill->ID);
    return ids;
  }
};

// Fate 1 is already taken and fate 5 has Type 2, while the weights allow the first quality alone.
// That leaves exactly 2, 3 and 4 for three offers in both rounds. Six offers with six different
// factions mean that the second round repeats none of the first.
TEST_F(RealmDraws, ARedrawBringsOtherFactionsAndNoBlessingThatWasTakenOrIsOfAnotherQuality) {
  const std::string all = "a;b;c;d;e;f";
  FixtureTables::Install("fate_mj",
                         fmt::format("ID,Type,Mark\n1,1,{0}\n2,1,{0}\n3,1,{0}\n4,1,{0}\n5,2,{0}", all));
  ExperienceGameDataManager::AddBlessBuff(MakeGameItem({.id = 1, .type = GameItemType::Benediction}));

  BlessingDraw draw({1, 0, 0, 0, 0, 0});
  std::set<std::string> factions;
  for (int round = 0; round < 2; ++round) {
    std::set<int> ids;
    for (const GameItemPtr& offer : draw.RandomInfo(3)) {
      ids.insert(offer->id);
      factions.insert(offer->blessData->type);
    }
    EXPECT_EQ(ids, (std::set{2, 3, 4}));
  }
  EXPECT_EQ(factions.size(), 6u);
}

// The worn skill has EffectType 7, which rules out 3 and 5. Skill 4 is of faction a and quality 2,
// so it comes first. Skill 1 follows as a stranger despite its quality 5, while skill 2 is of the
// own faction but the wrong quality. The target is an index into the reel, here that of skill 4.
TEST_F(RealmDraws, TheReelHoldsOwnSkillsOfTheDrawnQualityThenStrangersButNoKindThatIsWorn) {
  FixtureTables::Install("skill", "ID,EffectType,Quality\n1,7,1");
  FixtureTables::Install("skill_mj",
                         "ID,Quality,Mark,EffectType\n1,5,b,1\n2,1,a,1\n3,2,a,7\n4,2,a,1\n5,2,b,7");
  GameDataManager::EquipSkill(GameItemManager::ToGameItemData(*StaticData::GetInfo<skill_Info>(1)));

  const SkillLottery lottery = SkillLottery::Draw();
  EXPECT_EQ(ReelOf(lottery), (std::vector{4, 1}));
  EXPECT_EQ(lottery.target, 0);
}

// All 30 skills qualify, more than the reel has slots, so a target picked from the full list could
// lie past its end. The turns repeat the draw because one lucky pick would prove little.
TEST_F(RealmDraws, ThePrizeIsAlwaysOnTheReel) {
  std::string skills = "ID,Quality,Mark";
  for (int id = 1; id <= 30; ++id) skills += fmt::format("\n{},2,a", id);
  FixtureTables::Install("skill_mj", skills);

  for (int turn = 0; turn < 20; ++turn) {
    const SkillLottery lottery = SkillLottery::Draw();
    EXPECT_EQ(std::ssize(lottery.reel), SkillLottery::kReelSlots);
    EXPECT_LT(lottery.target, SkillLottery::kReelSlots);
  }
}

}  // namespace
}  // namespace qingya
