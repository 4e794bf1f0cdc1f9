/*
 * Sells random items in tiers and keeps all of its state in the saved shop data. Stock hands out
 * the saved list and rolls a new one once that is sold out, while Restock drops all the lists.
 * After a draw, Award moves the item to the backpack and AddDrawExp counts toward the next tier.
 */
#include "meta/DrawShop.h"

#include <algorithm>

#include "data/records/HistoryData.h"
#include "data/records/ShopRecords.h"
#include "data/tables/ItemRows.h"
#include "data/tables/StaticData.h"
#include "life/GameItemManager.h"

namespace qingya {
namespace {

using Shop = SystemShopDataManager;

// The saved level counts the tiers already completed, so at level 0 tier 1 is the newest.
int NewestTier() { return Shop::Data().level + 1; }

}  // namespace

const m_goldfinger_Info* DrawShop::TierInfo(int tier) { return StaticData::GetInfo<m_goldfinger_Info>(tier); }

bool DrawShop::IsOpen(int tier) {
  return tier <= NewestTier() && tier <= HistoryDataManager::Data().maxRoleLevel && TierInfo(tier);
}

bool DrawShop::IsNewest(int tier) { return tier == NewestTier(); }

int DrawShop::FirstShownTier() {
  return std::max(1, std::min(Shop::Data().level, HistoryDataManager::Data().maxRoleLevel));
}

GameItemList DrawShop::Stock(int tier, int slots) {
  GameItemList stock = Shop::GetShopList(tier);
  return IsSoldOut(stock) ? Roll(tier, slots) : stock;
}

GameItemList DrawShop::Roll(int tier, int slots) {
  GameItemList stock = GameItemManager::GetRandomGameItemList(slots, tier, {}, tier,
                                                              RandomGameItemType::Normal, {PropType::System});
  Shop::AddShopList(tier, stock);
  return stock;
}

int DrawShop::SecondsToRestock() {
  // Capped before the cast, so a long absence neither overflows nor goes below zero: 200 seconds
  // passed leave 400, and 5000 leave 0.
  const std::int64_t passed = Shop::SecondsSince(&SystemData::lastTime);
  return kRestockSeconds - static_cast<int>(std::min<std::int64_t>(passed, kRestockSeconds));
}

void DrawShop::Restock() {
  Shop::CleanAllShopList();
  Shop::UpdateTime();
}

void DrawShop::Award(int tier, const GameItemPtr& item) {
  Shop::RemoveShopItem(tier, item);
  Shop::AddBackpackGameItem(item);
}

bool DrawShop::AddDrawExp(int tier) {
  const m_goldfinger_Info* row = TierInfo(tier);
  if (!row || !IsNewest(tier)) return false;
  // The draw being counted is the + 1: with `namber` 10, an exp of 8 becomes 9, and an exp of 9
  // opens the next tier.
  const bool opensNext = Shop::Data().exp + 1 >= row->namber;
  opensNext ? Shop::Upgrade() : Shop::AddExp();
  return opensNext;
}

}  // namespace qingya
