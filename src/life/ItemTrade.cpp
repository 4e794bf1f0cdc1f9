/*
 * Compares, wears, sells, uses and delivers single items, leaving the records themselves to
 * `GameDataManager` and other managers. A purchase runs through `CheckCanReceive`, `Pay` and
 * `Deliver` in that order, since `Deliver` checks neither room nor payment. Wearables then pass
 * through `EquipAndSell`, which may go on to `Sell` for the piece that came off.
 */
#include "life/ItemTrade.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/records/BoxData.h"
#include "data/records/ExperienceData.h"
#include "data/records/FateData.h"
#include "data/records/GameData.h"
#include "data/records/GameTask.h"
#include "data/records/PlayerRecords.h"
#include "data/records/SavedRow.h"
#include "data/tables/ItemRows.h"
#include "framework/FloatExtension.h"
#include "framework/UIManager.h"
#include "life/GameItemManager.h"
#include "life/PropManager.h"

namespace qingya {
namespace {

using FloatExtension::ToInt32;

/// What would be worn with `item` in its place.
GameItemList Wearing(GameItemList worn, const GameItemPtr& item) {
  // `worn` is a copy, so trying an item on leaves the real outfit alone. The replaced piece is
  // found by pointer; with nothing in that place the item is simply added.
  if (const GameItemPtr replaced = ItemTrade::WornInPlaceOf(*item)) {
    std::ranges::replace(worn, replaced, item);
  } else {
    worn.push_back(item);
  }
  return worn;
}

// Only the plus sign is added here, as a negative number brings its own: 12 gives "+12", -3 gives
// "-3" and 0 gives "0".
std::string Signed(float change) { return fmt::format("{}{}", change > 0 ? "+" : "", ToInt32(change)); }

template <class Row>
int SellColumn(int id) {
  const Row* row = FindSavedRow<Row>(id);
  // A lost row counts as a listed price of 0.
  return row ? row->Sell : 0;
}

void CountDeed(GameTaskType deed) { GameTaskDataManager::AddGameTaskProgress(deed, 1); }

bool Refuse(const std::string& reason) {
  UIManager::ShowMessage(reason);
  return false;
}

}  // namespace

GameItemPtr ItemTrade::WornInPlaceOf(const GameItemData& item) {
  if (item.equipData) return GameDataManager::GetEquip(item.equipData->equipType);
  return item.skillData ? GameDataManager::GetSkill(item.skillData->skillType) : nullptr;
}

std::string ItemTrade::PowerChange(const GameItemPtr& item) {
  const GameKnapsackData& knapsack = GameDataManager::Data().knapsackData;
  const float before = GameDataManager::GetBattlePower();
  // A skill changes only the skill part of the battle power, so the current stats are kept.
  // Anything else is taken for equipment, which changes the stats and keeps the current skills.
  if (item->type == GameItemType::Skill) {
    const auto skills = GameDataManager::GetSkillBattlerAddation(Wearing(knapsack.GetEquipedSkill(), item));
    return Signed(GameDataManager::GetBattlePower(GameDataManager::GetRoleBattleInfo(), skills) - before);
  }
  const BattleInfo stats = GameDataManager::GetRoleBattleInfo(Wearing(knapsack.GetEquipedEquip(), item));
  const float after = GameDataManager::GetBattlePower(stats, GameDataManager::GetSkillBattlerAddation());
  // Both powers are made whole before the subtraction, so the change is the gap between two whole
  // numbers.
  return Signed(static_cast<float>(ToInt32(after) - ToInt32(before)));
}

GameItemPtr ItemTrade::Equip(const GameItemPtr& item) {
  if (item->type == GameItemType::Skill) return GameDataManager::EquipSkill(item);
  if (item->type == GameItemType::Equip) return GameDataManager::Equip(item);
  Log::Error("意外的装备类型");
  return nullptr;
}

void ItemTrade::EquipAndSell(const GameItemPtr& item) {
  const GameItemPtr takenOff = Equip(item);
  // Comparing with `item` keeps the new piece from being sold when `Equip` hands that same piece
  // back.
  if (takenOff && takenOff != item && BoxDataManager::Data().isAutoSell) Sell(takenOff);
}

int ItemTrade::SellPrice(const GameItemData& item) {
  // Whatever is not a skill is looked up among the equipment rows, so this is meant for wearables.
  const int listed =
      item.type == GameItemType::Skill ? SellColumn<skill_Info>(item.id) : SellColumn<equip_Info>(item.id);
  return FateDataManager::Scale(FateEffectType::Sell, listed);
}

void ItemTrade::Sell(const GameItemPtr& item) {
  // Removal comes first and payment depends on it, so an item that could not be removed earns
  // nothing.
  if (!GameDataManager::RemoveGameItem(item)) return Log::Info("卖出失败");
  Log::Info("卖出成功");
  GameDataManager::AddFairyStone(AwardSourceType::GameItemSell, SellPrice(*item));
  if (item->type == GameItemType::Equip) CountDeed(GameTaskType::ResolveEquip);
}

void ItemTrade::Use(const GameItemPtr& prop) {
  // The prop is spent only if its use succeeded.
  if (PropManager::Use(prop->id)) GameDataManager::RemoveGameItem(prop);
}

bool ItemTrade::IsElixir(const GameItemData& item) {
  const auto* row = item.type == GameItemType::Prop ? FindSavedRow<prop_Info>(item.id) : nullptr;
  return row && row->Type == static_cast<int>(PropType::Medicine);
}

bool ItemTrade::CheckCanReceive(const GameItemPtr& item) {
  // Despite its name, `IsBackpackEmpty` is read here as "there is still room".
  if (!GameDataManager::IsBackpackEmpty()) return Refuse("背包位置达到上限");
  if (item->IsWearable() && !GameDataManager::IsEquip(item)) return Refuse("当前境界不足，无法装备！");
  return true;
}

bool ItemTrade::Pay(PriceType currency, int price) {
  return currency == PriceType::Fairy ? GameDataManager::UseFairyStone(price)
                                      : PlayerDataManager::UseAtma(price);
}

void ItemTrade::Deliver(const GameItemPtr& item) {
  if (item->IsWearable()) {
    CountDeed(item->type == GameItemType::Equip ? GameTaskType::BuyEquip : GameTaskType::BuySkill);
    EquipAndSell(item);
  } else if (IsElixir(*item)) {
    PropManager::Use(item->id);
    CountDeed(GameTaskType::BuyMedicine);
    CountDeed(GameTaskType::BuyProp);
  } else if (item->type == GameItemType::Prop) {
    // The purchase counts only when the knapsack has taken the prop.
    if (GameItemManager::AddGameItem(AwardSourceType::Shop, item, false)) CountDeed(GameTaskType::BuyProp);
  } else if (item->type == GameItemType::Benediction) {
    ExperienceGameDataManager::AddBlessBuff(item);
  }
  // Runs after every branch, so each delivery uses up one count whatever the kind.
  PropManager::PassCount(PropEffectType::ShopDiscount);
}

}  // namespace qingya
