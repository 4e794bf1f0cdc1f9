#pragma once

#include "data/records/GameItemData.h"
#include "data/records/SavedFields.h"

namespace qingya {

/// The knapsack of one life. Its capacity counts entries, so a stack of props takes one place, and what is
/// worn stays inside. Change it through `GameDataManager`, which also saves and tells the screens.
struct GameKnapsackData {
  static constexpr int kStartCapacity = 30;

  GameItemList gameItems;  ///< Everything but equipment and skills.
  GameItemList equipItems;
  GameItemList skillItems;
  int knapsackCount = kStartCapacity;

  int ItemCount() const;
  bool HasRoom() const { return ItemCount() < knapsackCount; }

  /// The list that holds items of this kind.
  GameItemList& ListOf(GameItemType type);

  /// Appends the item to the list of its kind; false when there is no room.
  bool AddGameItem(const GameItemPtr& item);

  GameItemPtr GetEquipedEquip(EquipType slot) const;
  GameItemList GetEquipedEquip() const;
  GameItemPtr GetEquipedSkill(SkillPartType slot) const;
  GameItemList GetEquipedSkill() const;

  /// Run after loading: unlike a shop, the knapsack has no empty slots. False when there was none.
  bool DropEmptyEntries();

  SAVED_FIELDS(gameItems, equipItems, skillItems, knapsackCount)
};

}  // namespace qingya
