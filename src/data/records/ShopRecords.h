#pragma once

#include <cstdint>

#include "data/records/DataManagerBase.h"
#include "data/records/GameItemData.h"
#include "data/records/OrderedMap.h"
#include "data/records/SavedFields.h"

namespace qingya {

/// A stock without slots, or with none but emptied ones.
bool IsSoldOut(const GameItemList& stock);

/// The offers of the goldfinger shop in this life.
struct GoldFingerData {
  GameItemList shopItemInfos;  ///< In slot order; a bought offer leaves null.

  SAVED_RECORD(GoldFingerData, shopItemInfos)
};

class GoldFingerDataManager : public DataManagerBase<GoldFingerData> {
 public:
  static void SetShopItemInfo(GameItemList list) { Set(&GoldFingerData::shopItemInfos, std::move(list)); }
  /// Empties the slot of this very object: two offers may well share an id.
  static void RemoveShopItem(const GameItemPtr& offer);
};

/// The draw shop, and the system backpack in which drawn items wait for the next life. Lasting.
struct SystemData {
  static constexpr int kBackpackSlots = 3;

  OrderedMap<int, GameItemList> shopDic;  ///< The stock of each tier; a drawn item leaves null.
  int level = 0;                          ///< Tiers opened beyond the first.
  int exp = 0;                            ///< Draws made in the newest tier.
  std::int64_t lastTime = 0;              ///< The last restock.
  GameItemList backpackList = GameItemList(kBackpackSlots);  ///< An empty slot is null.

  /// Brings numbers of an edited or damaged save into the game's ranges; run after loading.
  void KeepInRange();

  SAVED_RECORD(SystemData, shopDic, level, exp, lastTime, backpackList)
};

class SystemShopDataManager : public DataManagerBase<SystemData> {
 public:
  /// Replaces the stock of a tier.
  static void AddShopList(int level, GameItemList list);
  /// Empty when the tier has not been stocked; a sold-out tier is a list of nulls.
  static GameItemList GetShopList(int level);
  /// Empties the slot of this very object; nothing happens when a restock has taken it away.
  static void RemoveShopItem(int level, const GameItemPtr& data);
  static void CleanAllShopList() { Set(&SystemData::shopDic, {}); }
  /// Notes a restock.
  static void UpdateTime() { Stamp(&SystemData::lastTime); }

  static void AddExp() { Add(&SystemData::exp, 1); }
  /// Opens the next tier.
  static void Upgrade();

  /// False when no slot is free.
  static bool AddBackpackGameItem(const GameItemPtr& data);
  /// Some slot is free.
  static bool GetIsBackpackEmpty() { return Contains(Data().backpackList, nullptr); }
  static void DiscardGameItem(const GameItemPtr& data);
  static void CleanBackPack() { Set(&SystemData::backpackList, GameItemList(SystemData::kBackpackSlots)); }
};

}  // namespace qingya
