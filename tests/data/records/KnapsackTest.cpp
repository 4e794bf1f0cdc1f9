/*
 * Checks what the backpack accepts, how items leave it and how equipment and skills are worn.
 * Props merge by id, while equipment is told apart by object, so the tests keep pointers to the
 * pieces they follow. Wearing goes through the same record and touches the blind box and the
 * history as well. Toasts and events are compared as ordered lists, which fixes both their number
 * and their sequence.
 */
#include "data/records/BoxData.h"
#include "data/records/GameData.h"
#include "data/records/HistoryData.h"
#include "data/records/RecordTest.h"
#include "framework/Const.h"

namespace qingya {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class KnapsackRules : public RecordTest {
 protected:
  // A row of level 2 in both tables, above the realm of a new role, so wearing it is refused.
  static constexpr int kSecondRealmRow = 2;

  KnapsackRules() {
    FixtureTables::Install("equip", "ID,Level\n1,1\n2,2");
    FixtureTables::Install("skill", "ID,Level\n1,1\n2,2");
  }

  // IsBackpackEmpty returns true as long as there is room, so the loop ends when the backpack is
  // full. The events of the filling are dropped so that a test sees only its own.
  void FillUp() {
    while (GameDataManager::IsBackpackEmpty()) GameDataManager::AddGameItem(NewEquip(1));
    events.clear();
  }

  const GameKnapsackData& knapsack = GameDataManager::Data().knapsackData;
};

TEST_F(KnapsackRules, WhenFullItStillTakesMoreOfAPropThatItHolds) {
  GameDataManager::AddGameItem(NewProp(1, 2));
  FillUp();
  EXPECT_FALSE(GameDataManager::AddGameItem(NewProp(2)));
  EXPECT_THAT(toasts, ElementsAre("背包位置达到上限"));
  // This prop merges into the stack already held and needs no slot: 2 + 3 = 5, with 30 items as
  // before.
  EXPECT_TRUE(GameDataManager::AddGameItem(NewProp(1, 3)));
  EXPECT_EQ(GameDataManager::GetGameItem(GameItemType::Prop, 1)->count, 5);
  EXPECT_EQ(knapsack.ItemCount(), 30);
  EXPECT_THAT(events, ElementsAre(Const::Event_KnapsackChanage));
}

TEST_F(KnapsackRules, ARewardPaysTheSameAmountEveryTime) {
  const GameItemPtr reward = NewProp(1, 2);
  // The backpack must hold a copy. If it kept the reward itself, merging would raise the count of
  // the reward and later payments would grow.
  for (int i = 0; i < 3; ++i) GameDataManager::AddGameItem(reward);
  EXPECT_EQ(GameDataManager::GetGameItem(GameItemType::Prop, 1)->count, 6);
  EXPECT_EQ(reward->count, 2);
}

TEST_F(KnapsackRules, AKindThatDoesNotStackIsHeldOnce) {
  const GameItemPtr skin = MakeGameItem({.id = 1, .type = GameItemType::Skin});
  EXPECT_TRUE(GameDataManager::AddGameItem(skin));
  EXPECT_FALSE(GameDataManager::AddGameItem(skin));
  EXPECT_TRUE(TakeError("该Skin类型无法添加重复的东西"));
}

TEST_F(KnapsackRules, PropsLeaveOneAtATimeAndEquipmentByIdentity) {
  const GameItemPtr sword = NewEquip(1);
  GameDataManager::AddGameItem(sword);
  GameDataManager::AddGameItem(NewProp(1, 2));
  // A prop is matched by id and one is taken, whatever the count of the argument: 2 becomes 1, not
  // 2 - 9.
  EXPECT_TRUE(GameDataManager::RemoveGameItem(NewProp(1, 9)));
  EXPECT_EQ(knapsack.gameItems.at(0)->count, 1);
  EXPECT_TRUE(GameDataManager::RemoveGameItem(knapsack.gameItems.at(0)));

  // This piece has the id of the sword but is another object, so nothing is removed.
  EXPECT_FALSE(GameDataManager::RemoveGameItem(NewEquip(1)));
  EXPECT_TRUE(TakeError("删除游戏物品失败"));
  EXPECT_TRUE(GameDataManager::RemoveGameItem(sword));
  EXPECT_EQ(knapsack.ItemCount(), 0);
}

TEST_F(KnapsackRules, WearingSwapsThePieceInTheSlotAndKeepsBoth) {
  const GameItemPtr old = NewEquip(1), better = NewEquip(1);
  EXPECT_EQ(GameDataManager::Equip(old), nullptr);
  GameDataManager::AddGameItem(better);
  events.clear();

  EXPECT_EQ(GameDataManager::Equip(better), old);
  EXPECT_THAT(events, ElementsAre(Const::Event_RoleInfoChanage, Const::Event_EquipChanage,
                                  Const::Event_KnapsackChanage));
  // Wearing a piece that is already worn returns that piece; it stays on and is not listed twice.
  EXPECT_EQ(GameDataManager::Equip(better), better);
  EXPECT_THAT(knapsack.GetEquipedEquip(), ElementsAre(better));
  EXPECT_THAT(knapsack.equipItems, ElementsAre(old, better));
}

TEST_F(KnapsackRules, ARefusedItemLeavesWhatIsWornAlone) {
  const GameItemPtr sword = NewEquip(1), skill = NewSkill(1);
  GameDataManager::Equip(sword);
  GameDataManager::EquipSkill(skill);
  FillUp();

  // The backpack is full in both passes, yet row 2 gets the toast about the realm, so the realm is
  // checked before the space. A null result can mean a refusal as well as an empty slot.
  for (const int row : {kSecondRealmRow, 1}) {
    const GameItemPtr otherSword = NewEquip(row), otherSkill = NewSkill(row);
    EXPECT_EQ(GameDataManager::Equip(otherSword), nullptr);
    EXPECT_EQ(GameDataManager::EquipSkill(otherSkill), nullptr);
    EXPECT_FALSE(otherSword->IsWorn() || otherSkill->IsWorn());
  }
  EXPECT_THAT(toasts, ElementsAre("当前境界不足，无法装备！", "当前境界不足，无法装备！", "背包位置达到上限",
                                  "背包位置达到上限"));
  EXPECT_TRUE(sword->IsWorn() && skill->IsWorn());
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(KnapsackRules, WearingOrDiscardingTheBlindBoxItemRestartsTheBox) {
  // The prize is never added to the backpack first: wearing it puts it there, and discarding it
  // works straight from the box.
  for (const bool wears : {true, false}) {
    const GameItemPtr prize = NewEquip(1);
    BoxDataManager::AddBoxExp(10);
    GameDataManager::SetBoxGameItem(prize);
    if (wears) {
      GameDataManager::Equip(prize);
    } else {
      GameDataManager::RemoveGameItem(prize);
    }
    EXPECT_EQ(GameDataManager::Data().boxGameItem, nullptr);
    EXPECT_EQ(BoxDataManager::Data().boxExp, 0);
    EXPECT_EQ(Contains(knapsack.equipItems, prize), wears);
  }
}

TEST_F(KnapsackRules, OnlyAFullSetOfOneQualityGoesIntoTheHistory) {
  for (int slot = 0; slot < 4; ++slot) GameDataManager::Equip(NewEquip(1, static_cast<EquipType>(slot), 4));
  // The fifth piece completes the slots, but its quality 5 breaks the set of quality 4, so nothing
  // is recorded until it is replaced.
  GameDataManager::Equip(NewEquip(1, EquipType::Ornament, 5));
  EXPECT_THAT(HistoryDataManager::Data().equipMaxLevel, IsEmpty());
  GameDataManager::Equip(NewEquip(1, EquipType::Ornament, 4));
  for (int slot = 0; slot < 3; ++slot)
    GameDataManager::EquipSkill(NewSkill(1, static_cast<SkillPartType>(slot), 2));

  EXPECT_TRUE(HistoryDataManager::GetIsEquipOnce(1, 4, GameItemType::Equip));
  EXPECT_TRUE(HistoryDataManager::GetIsEquipOnce(1, 2, GameItemType::Skill));
  EXPECT_FALSE(HistoryDataManager::GetIsEquipOnce(1, 4, GameItemType::Skill));
}

}  // namespace
}  // namespace qingya
