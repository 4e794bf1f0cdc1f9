/*
 * Moves items in and out of the knapsack's lists and the blind box's waiting place, and puts
 * equipment and skills on or off. Being worn is a flag on the item itself, so a worn item stays in
 * its list and the item it replaces remains there too. Wearing checks everything first, then
 * switches the flags, stores the item if no list holds it, and empties the box if it came from
 * there. Listeners hear of a change through broadcasts once the lists are updated.
 */
#include <algorithm>
#include <iterator>
#include <utility>

#include "data/records/BoxData.h"
#include "data/records/GameData.h"
#include "data/records/HistoryData.h"
#include "data/records/Saturate.h"
#include "data/records/SavedRow.h"
#include "data/records/UniqueList.h"
#include "data/tables/ItemRows.h"
#include "engine/system/Log.h"
#include "framework/EventSystem.h"
#include "framework/UIManager.h"

namespace qingya {
namespace {

GameKnapsackData& Knapsack() { return GameDataManager::Data().knapsackData; }

/// Marks what an item wears as off; the data is there for every item that is worn.
template <class Worn>
void TakeOff(std::optional<Worn>& worn) {
  if (worn) worn->isEquiped = false;
}

// The lists are edited in place and not through `Set`, so code that changes them has to call this
// afterwards.
void AnnounceKnapsack() {
  GameDataManager::Queue();
  EventSystem::Broadcast(Const::Event_KnapsackChanage);
}

void ToastKnapsackFull() { UIManager::ShowMessage("背包位置达到上限"); }

/// Takes the item, or one unit of it when it is a prop, out of its list; false when it is not held.
bool TakeOut(const GameItemPtr& item) {
  GameItemList& list = Knapsack().ListOf(item->type);
  // A wearable is looked up as the very object, because two drops can share an id. Other kinds are
  // matched by kind and id, since the list holds a copy of what was given.
  const GameItemPtr held = item->IsWearable() ? item : FindGameItem(list, item->type, item->id);
  const auto entry = std::ranges::find(list, held);
  if (entry == list.end()) return false;

  if (held->type == GameItemType::Prop) {
    // One unit goes whatever count the caller's object has: a stack of 3 stays with 2, and a stack
    // of 1 reaches 0 and is erased below.
    AddSaturating(held->count, -1);
    if (held->count > 0) return true;
  }
  list.erase(entry);
  return true;
}

template <class Row>
bool IsRealmHighEnough(int rowId) {
  const Row* row = FindSavedRow<Row>(rowId);
  // An id without a row counts as not wearable. Role levels 5 to 8 are realm 2, so they pass for a
  // row of `Level` 2 but not 3.
  return row && GameDataManager::Data().RoleLevelRealm() >= row->Level;
}

/// Tells the player why not, when the item cannot be worn now.
bool CheckCanWear(const GameItemPtr& item) {
  if (!GameDataManager::IsEquip(item)) {
    UIManager::ShowMessage("当前境界不足，无法装备！");
    return false;
  }
  // An item that is already held needs no new place, so it can be worn with a full knapsack. This
  // must be settled before any flag changes, because `StowWorn` does not look at the result of
  // `AddGameItem`.
  if (!Contains(Knapsack().ListOf(item->type), item) && !Knapsack().HasRoom()) {
    ToastKnapsackFull();
    return false;
  }
  return true;
}

/// Finishes wearing an item whose flag is already set.
void StowWorn(const GameItemPtr& item) {
  if (!Contains(Knapsack().ListOf(item->type), item)) GameDataManager::AddGameItem(item);
  // The box lets go only after the item is in its list. Emptying it also restarts the box's
  // progress.
  if (item == GameDataManager::Data().boxGameItem) GameDataManager::SetBoxGameItem(nullptr);
  EventSystem::Broadcast(Const::Event_RoleInfoChanage);
  EventSystem::Broadcast(Const::Event_EquipChanage);
  AnnounceKnapsack();
}

template <class Slot>
bool IsFullSetOfQuality(const GameItemList& worn, int quality) {
  // Full means as many worn items as the enum has slots, five for equipment and three for skills,
  // all of the same quality.
  return std::ssize(worn) >= static_cast<int>(Slot::Count) &&
         std::ranges::all_of(worn, [&](const GameItemPtr& item) { return item->quality == quality; });
}

}  // namespace

bool GameDataManager::AddGameItem(const GameItemPtr& data) {
  if (!data) return false;
  // Wearables are never found here, so they go on to the room check. A prop that is found grows
  // its stack even when the knapsack is full.
  if (const GameItemPtr held = GetGameItem(data->type, data->id)) {
    if (held->type != GameItemType::Prop) {
      LogDuplicateItem(held->type);
      return false;
    }
    AddSaturating(held->count, data->count);
    Log::Info("添加数量");
  } else if (!Knapsack().AddGameItem(ToKeptItem(data))) {
    ToastKnapsackFull();
    return false;
  }
  AnnounceKnapsack();
  return true;
}

bool GameDataManager::RemoveGameItem(const GameItemPtr& data) {
  // `TakeOut` searches just the lists, so the waiting item is recognised first, by being the same
  // object.
  if (data && data == Data().boxGameItem) {
    SetBoxGameItem(nullptr);
  } else if (!data || !TakeOut(data)) {
    Log::Error("删除游戏物品失败");
    return false;
  }
  AnnounceKnapsack();
  return true;
}

GameItemPtr GameDataManager::GetGameItem(GameItemType type, int id) {
  return FindGameItem(Knapsack().gameItems, type, id);
}

GameItemList GameDataManager::GetGameItems(GameItemType type) {
  GameItemList items;
  // One list holds several kinds, such as props and skins, hence the filter by type.
  std::ranges::copy_if(Knapsack().ListOf(type), std::back_inserter(items),
                       [type](const GameItemPtr& item) { return item->type == type; });
  return items;
}

void GameDataManager::AddKnapsackCount(int num) {
  AddSaturating(Knapsack().knapsackCount, num);
  AnnounceKnapsack();
}

void GameDataManager::SetBoxGameItem(GameItemPtr data) {
  // The progress is cleared before the broadcast below, so its listeners already see it restarted.
  if (!data) BoxDataManager::CleanBoxExp();
  Set(&GameData::boxGameItem, std::move(data));
  EventSystem::Broadcast(Const::Event_BoxInfoChanage);
}

void GameDataManager::CleanEquip() {
  // Drops all equipment, also what is not worn; skills and other items stay.
  Knapsack().equipItems.clear();
  AnnounceKnapsack();
}

bool GameDataManager::IsEquip(const GameItemPtr& equip) {
  if (!equip || !equip->IsWearable()) return false;
  return equip->type == GameItemType::Skill ? IsRealmHighEnough<skill_Info>(equip->id)
                                            : IsRealmHighEnough<equip_Info>(equip->id);
}

GameItemPtr GameDataManager::Equip(const GameItemPtr& equip) {
  if (!equip) return nullptr;
  auto& worn = equip->equipData;
  if (!worn || !CheckCanWear(equip)) return nullptr;
  // The old item is taken off before the new flag is set. If the item is already worn, both are
  // the same object: its flag goes off and on again, and the item itself is returned. In the
  // opposite order it would end up off.
  GameItemPtr takenOff = GetEquip(worn->equipType);
  if (takenOff) TakeOff(takenOff->equipData);
  worn->isEquiped = true;
  StowWorn(equip);

  // Checked after the new item is stored, so that it counts as part of the set.
  if (IsFullSetOfQuality<EquipType>(Knapsack().GetEquipedEquip(), equip->quality)) {
    HistoryDataManager::EquipOnceEquip(Data().RoleLevelRealm(), equip->quality);
  }
  return takenOff;
}

GameItemPtr GameDataManager::EquipSkill(const GameItemPtr& skill) {
  if (!skill) return nullptr;
  auto& worn = skill->skillData;
  if (!worn || !CheckCanWear(skill)) return nullptr;
  // Same order as in `Equip`, for the same reason.
  GameItemPtr takenOff = GetSkill(worn->skillType);
  if (takenOff) TakeOff(takenOff->skillData);
  worn->isEquiped = true;
  StowWorn(skill);

  if (IsFullSetOfQuality<SkillPartType>(Knapsack().GetEquipedSkill(), skill->quality)) {
    HistoryDataManager::EquipOnceSkill(Data().RoleLevelRealm(), skill->quality);
  }
  return takenOff;
}

}  // namespace qingya
