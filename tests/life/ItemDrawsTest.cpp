/*
 * Checks the random draws behind boxes, chests, shops and blessings, and where the drawn items end
 * up. The fixture installs small equipment, skill and prop tables, and the tests add the weight
 * tables they need. Fates and used props bend the weights before a draw, and a draw that finds no
 * row logs an error and returns nothing. Scripted rolls pick out one band of the weights;
 * elsewhere the tables leave few enough suitable rows to list them.
 */
#include <set>

#include "data/records/ExperienceData.h"
#include "data/records/GameData.h"
#include "data/records/PlayerRecords.h"
#include "data/records/RecordTest.h"
#include "data/tables/ItemRows.h"
#include "data/tables/StaticData.h"
#include "engine/system/Random.h"
#include "life/BoxManager.h"
#include "life/GameItemManager.h"
#include "life/PropManager.h"

namespace qingya {
namespace {

using FixtureTables::Install;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Keeps the order of the list and any repeats, so callers can check both.
std::vector<int> IdsOf(const GameItemList& items) {
  std::vector<int> ids;
  for (const GameItemPtr& item : items) ids.push_back(item->id);
  return ids;
}

class ItemDraws : public RecordTest {
 protected:
  ItemDraws() {
    // Level 1 has one row for each of the five slot types, while level 2 has a row for slot 0
    // only.
    Install("equip", "ID,Level,Type\n1,1,0\n2,1,1\n3,1,2\n4,1,3\n5,1,4\n6,2,0");
    Install("skill", "ID,Quality,RoleLevel,type\n1,1,1;2,0\n2,1,1,1\n3,4,1,2\n4,2,6,0");
    Install("prop",
            "ID,Quality,Type,RoleLevel,EffectType,EffectParam2\n1,1,2,0,5,1\n2,1,1,0\n3,1,1,2;3\n4,1,1,1");
  }

  // Index 0 is quality 1, so the sole weight here goes to the plainest of the six qualities.
  const std::vector<float> onlyPlain = {1, 0, 0, 0, 0, 0};
};

TEST_F(ItemDraws, OverdueKindsOfBoxComeFirst) {
  Install("box",
          "ID,Drama,Equip,Medicine,Skill,Prop,MandatoryInterval,AgainInterval,SharedMandatoryInterval,"
          "SharedAgainInterval\n1,1,0,1,1,1,9,7,5,3");
  using enum BoxAwardType;
  // The shared limits are 5 and 3; those for drama are 9 and 7. Below them the plain weights
  // decide, which rules out Equip with its weight of 0. Reaching the lower limit narrows the draw
  // to such kinds, and reaching the upper one overrides that: in the third case Prop at 4 is
  // passed over for Drama at 9 and Skill at 5. An overdue Equip is drawn despite its zero weight.
  const std::pair<BoxData, std::set<BoxAwardType>> cases[] = {
      {{.boxDramaInterval = 6, .boxPropInterval = 2}, {Drama, Medicine, Skill, Prop}},
      {{.boxDramaInterval = 7, .boxPropInterval = 3}, {Drama, Prop}},
      {{.boxDramaInterval = 9, .boxSkillInterval = 5, .boxPropInterval = 4}, {Drama, Skill}},
      {{.boxEquipInterval = 5, .boxPropInterval = 4}, {Equip}},
  };
  for (const auto& [counters, expected] : cases) {
    BoxDataManager::Data() = counters;
    std::set<BoxAwardType> drawn;
    // With at most four equal kinds, a hundred draws make missing one of them practically
    // impossible.
    for (int i = 0; i < 100; ++i) drawn.insert(BoxManager::GetRandomType(StaticData::GetInfo<box_Info>(1)));
    EXPECT_EQ(drawn, expected);
  }
}

TEST_F(ItemDraws, APropImprovesTheNextEquipmentBoxOnly) {
  // A tiny weight still gives quality 1 when it stands alone, but is swamped by whatever the prop
  // adds to a better quality.
  Install("box", "ID,Probability1\n1,0.000001");
  PropManager::Use(1);
  // A skill box must leave the prop's effect untouched. The Medicine box yields equipment, so it
  // takes the improvement, and the next equipment is plain again.
  EXPECT_EQ(BoxManager::GetBoxGameItem(BoxAwardType::Skill)->type, GameItemType::Skill);
  const GameItemPtr prize = BoxManager::GetBoxGameItem(BoxAwardType::Medicine);
  EXPECT_EQ(prize->type, GameItemType::Equip);
  EXPECT_EQ(prize->quality, 6);
  EXPECT_EQ(BoxManager::GetBoxGameItem(BoxAwardType::Equip)->quality, 1);
}

TEST_F(ItemDraws, AChestCountsSkillsTwiceAndIncludesItsMostStones) {
  Install("box_mj",
          "ID,Level,Type,Equip,Skill,Prop,FairyStone,FairyStone_min,FairyStone_max\n1,1,1,1,1,1,1,10,20");
  using enum GameItemType;
  // Four weights of 1 with the skill counted twice make five bands of 0.2: equipment, skill, prop,
  // skill and stones. Each roll sits in the middle of its band, and .9 below falls in the last.
  for (const auto& [roll, kind] : {std::pair{.1f, Equip}, {.3f, Skill}, {.5f, Prop}, {.7f, Skill}}) {
    Random::Script({roll});
    EXPECT_EQ(BoxManager::GetRandomGameItem(1, 1)->type, kind);
  }
  Random::Script({.9f, 1});
  EXPECT_EQ(BoxManager::GetRandomGameItem(1, 1)->count, 20);
}

TEST_F(ItemDraws, ADrawWithoutRowsIsLoggedAndEmpty) {
  EXPECT_FALSE(BoxManager::GetRandomGameItem(1, 0));
  EXPECT_TRUE(TakeError("获取秘境宝箱奖励失败"));
  // Level 2 holds a single piece, and it belongs to another slot.
  EXPECT_FALSE(BoxManager::GetRandomEquip(EquipType::Ornament, 3, 2));
  EXPECT_TRUE(TakeError("装备类型：Ornament，装备品质：3,角色等级：2"));
  EXPECT_FALSE(BoxManager::GetBoxGameItem(BoxAwardType::Skill));
  EXPECT_TRUE(HasLogged("tables/items/box.csv has no row 1"));
  EXPECT_TRUE(TakeError("盲盒信息为空1"));
  EXPECT_THAT(GameItemManager::GetRandomGameItemList(2, 1), IsEmpty());
  EXPECT_TRUE(TakeError("没有对应类型的信息"));
}

TEST_F(ItemDraws, AListHoldsEachSuitableRowOnce) {
  // The first fate adds .25 to qualities 4, 5 and 6 and the second adds .5 to quality 5, giving
  // .75. The equipment draw writes this into the caller's vector, hence the copy of onlyPlain;
  // reusing the vector would carry the bonus into the next draw.
  GiveFates({{FateEffectType::GainEquipLv456Probability, "0.25"}, {FateEffectType::Level5EquipProb, "0.5"}});
  std::vector<float> weights = onlyPlain;
  EXPECT_THAT(IdsOf(GameItemManager::GetRandomEquip(weights, 6, 1)), UnorderedElementsAre(1, 2, 3, 4, 5));
  EXPECT_THAT(weights, ElementsAre(1, 0, 0, .25f, .75f, .25f));

  // Six are asked for but two suit: skill 3 has another quality and skill 4 needs realm 6.
  EXPECT_THAT(IdsOf(GameItemManager::GetRandomSkill(onlyPlain, 6, 1)), UnorderedElementsAre(1, 2));
  EXPECT_TRUE(HasLogged("没有对应品质的技能1"));
  EXPECT_THAT(IdsOf(GameItemManager::GetRandomSkill(3, 1, 1, SkillPartType::Defense)), ElementsAre(2));
  // Prop 1 is of another type and prop 3 is limited to realms 2 and 3. A RoleLevel of 0, as on
  // prop 2, sets no limit.
  EXPECT_THAT(IdsOf(GameItemManager::GetRandomProp(onlyPlain, 6, {PropType::Medicine})),
              UnorderedElementsAre(2, 4));
}

TEST_F(ItemDraws, ABlessingOfAMissingQualityIsDrawnAgainButNotForEver) {
  Install("fate_mj", "ID,Type\n1,1\n2,1\n3,1");
  Install("faction_mj", "ID\nsword");
  // The rows belong to the first weight, and a roll of 1 lands on the second, which has none.
  // Three misses in a row must be drawn again, and id 2 is excluded by the last argument.
  Random::Script({1, 1, 1});
  const GameItemList offers = GameItemManager::GetRandomFate({9, 1}, 2, {2});
  ASSERT_THAT(IdsOf(offers), UnorderedElementsAre(1, 3));
  EXPECT_EQ(offers[0]->blessData->type, "sword");
  // With all the weight on the quality that has no rows, redrawing can't succeed, so the loop has
  // to give up.
  EXPECT_THAT(GameItemManager::GetRandomFate({0, 1}, 2, {}), IsEmpty());
}

TEST_F(ItemDraws, AffixesComeAsAttackThenResistanceThenSecretRealm) {
  Install("equip_affix_gl", "ID,affix0,affix2\n1,1,99\n2,0,1");
  Install("equip_affix_gl_mj", "ID,affix3\n2,1");
  // Type1 is the slot and Type2 tells attack (0) from resistance (1). Slot 1 has a resistance row
  // only, so it gets one affix although two are due. The pool adds the secret realm affix last,
  // and an empty pool adds none.
  Install("equip_affix_fb", "ID,Type1,Type2,Stu1,Cou1\n1,0,0,1,0\n2,0,1,0,1\n3,1,1,1,0");
  const auto draw = [](int quality, int slot, const std::vector<int>& pool) {
    std::vector<BattleAffixType> types;
    for (const AffixData affix : GameItemManager::GetRandomAffix(quality, slot, pool))
      types.push_back(affix.type);
    return types;
  };
  using enum BattleAffixType;
  EXPECT_THAT(draw(1, 0, {}), IsEmpty());
  EXPECT_THAT(draw(2, 0, {}), ElementsAre(Stun, FightBackDefense));
  EXPECT_THAT(draw(2, 0, {5}), ElementsAre(Stun, FightBackDefense, Dodge));
  EXPECT_THAT(draw(2, 1, {}), ElementsAre(StunDefense));
}

TEST_F(ItemDraws, TheDrawShopsSkillsStopAtTheSixthRealm) {
  Install("m_goldfinger", "ID,Level,Skill\n1,1,1");
  // Skill 4, for realm 6, is the answer to a request for realm 9, so the realm is lowered to 6.
  // The same row may come twice in this list.
  EXPECT_THAT(IdsOf(GameItemManager::GetRandomGameItemList(2, 1, {}, 9)), ElementsAre(4, 4));
}

TEST_F(ItemDraws, EachKindIsGrantedToItsOwnRecord) {
  const auto skin = [](int id) { return MakeGameItem({.id = id, .type = GameItemType::Skin}); };
  GameItemManager::AddGameItem(
      AwardSourceType::Test, {GameItemManager::FairyStones(7), GameItemManager::Atma(9), skin(1), NewProp(2)},
      false);
  // Granted on its own, skin 3 lands in both item lists, whereas skin 1 from the list above is
  // found in KnapsackDataManager alone.
  EXPECT_TRUE(GameItemManager::AddGameItem(AwardSourceType::Test, skin(3), false));

  EXPECT_EQ(GameDataManager::Data().fairyStone, 7);
  EXPECT_EQ(PlayerDataManager::Data().Atma, 9);
  EXPECT_THAT(IdsOf(KnapsackDataManager::Data().gameItems), ElementsAre(1, 3));
  EXPECT_THAT(IdsOf(GameDataManager::Data().knapsackData.gameItems), ElementsAre(2, 3));
}

}  // namespace
}  // namespace qingya
