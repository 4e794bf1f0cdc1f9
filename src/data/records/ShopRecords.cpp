/*
 * Keeps the stock of the shops and the backpack as lists of slots, where a null entry is an empty
 * slot. Buying, adding and discarding all go through ReplaceSlot, which changes one slot and
 * leaves the list's length and the other positions alone. A save is queued only when a slot really
 * changed.
 */
#include "data/records/ShopRecords.h"

#include <algorithm>

#include "data/records/SavedRange.h"
#include "framework/DictionaryExtension.h"
#include "framework/EventSystem.h"

namespace qingya {
namespace {

/// Puts `to` into the first slot that holds `from`; false when none does.
bool ReplaceSlot(GameItemList& slots, const GameItemPtr& from, const GameItemPtr& to) {
  const auto slot = std::ranges::find(slots, from);
  // Equal arguments would change nothing, so they count as failure: removing a null offer or
  // adding a null item queues no save.
  if (from == to || slot == slots.end()) return false;
  *slot = to;
  return true;
}

}  // namespace

// A list without slots also counts as sold out, since 0 equals 0.
bool IsSoldOut(const GameItemList& stock) { return std::ranges::count(stock, nullptr) == std::ssize(stock); }

void GoldFingerDataManager::RemoveShopItem(const GameItemPtr& offer) {
  if (ReplaceSlot(Data().shopItemInfos, offer, nullptr)) Queue();
}

void SystemShopDataManager::AddShopList(int level, GameItemList list) {
  Data().shopDic[level] = std::move(list);
  Queue();
}

GameItemList SystemShopDataManager::GetShopList(int level) {
  return DictionaryExtension::TryGet(Data().shopDic, level);
}

void SystemShopDataManager::RemoveShopItem(int level, const GameItemPtr& data) {
  // The level is checked first because `[]` would add an empty list for one that has no stock yet.
  if (Data().shopDic.count(level) > 0 && ReplaceSlot(Data().shopDic[level], data, nullptr)) Queue();
}

void SystemShopDataManager::Upgrade() {
  Add(&SystemData::level, 1);
  // Progress restarts from zero; experience beyond what the level needed is not carried over.
  Set(&SystemData::exp, 0);
}

// Fills the first empty slot. A full backpack returns false and stays as it was.
bool SystemShopDataManager::AddBackpackGameItem(const GameItemPtr& data) {
  if (!ReplaceSlot(Data().backpackList, nullptr, data)) return false;
  Queue();
  return true;
}

void SystemShopDataManager::DiscardGameItem(const GameItemPtr& data) {
  if (!ReplaceSlot(Data().backpackList, data, nullptr)) return;
  Queue();
  EventSystem::Broadcast(Const::Event_SystemKnapsackChanage);
}

void SystemData::KeepInRange() {
  const SavedRange range("SystemData");
  range.AtLeast("level", level, 0);
  range.AtLeast("exp", exp, 0);
  range.KeepStamp("lastTime", lastTime);
}

}  // namespace qingya
