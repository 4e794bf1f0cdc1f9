/*
 * Checks the room for a whole reward before any of it is given, then leaves the granting and the
 * popup to `GameItemManager`.
 */
#include "life/OneTimeReward.h"

#include "data/records/GameData.h"
#include "framework/UIManager.h"
#include "life/GameItemManager.h"

namespace qingya {
namespace {

bool IsKeptInKnapsack(const GameItemData& item) {
  return item.type != GameItemType::Currency_Atma && item.type != GameItemType::Currency_FairyStone &&
         item.type != GameItemType::Skin;
}

// Counts the new knapsack places that the reward needs. Wearables take one each; other kinds join
// a stack already held or one begun earlier in the same reward. With 28 of 30 places used, one
// sword and two of a new prop need two places and fit, while a second sword would make 31 and be
// refused.
bool CheckRoom(const GameItemList& items) {
  GameItemList newEntries;
  for (const GameItemPtr& item : items) {
    const bool joinsAStack = !item->IsWearable() && (GameDataManager::GetGameItem(item->type, item->id) ||
                                                     FindGameItem(newEntries, item->type, item->id));
    if (IsKeptInKnapsack(*item) && !joinsAStack) newEntries.push_back(item);
  }
  const GameKnapsackData& knapsack = GameDataManager::Data().knapsackData;
  // A reward that needs no new place passes even when the knapsack is full.
  if (newEntries.empty() || knapsack.ItemCount() + std::ssize(newEntries) <= knapsack.knapsackCount)
    return true;
  UIManager::ShowMessage("背包位置达到上限");
  return false;
}

}  // namespace

GameItemPtr OneTimeReward::FromCells(int type, int id, int count) {
  return MakeGameItem({.id = id, .type = static_cast<GameItemType>(type), .count = count});
}

bool OneTimeReward::Grant(AwardSourceType source, const GameItemPtr& item) {
  if (!CheckRoom({item})) return false;
  GameItemManager::AddGameItem(source, item, true);
  return true;
}

bool OneTimeReward::Grant(AwardSourceType source, const GameItemList& items) {
  if (!CheckRoom(items)) return false;
  GameItemManager::AddGameItem(source, items, true);
  return true;
}

}  // namespace qingya
