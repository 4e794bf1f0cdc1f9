/*
 * Keeps the held items in three lists, for equipment, skills and everything else, and finds what
 * is worn by the flags on the items.
 */
#include "data/records/GameKnapsackData.h"

#include <algorithm>
#include <iterator>

#include "engine/system/Log.h"

namespace qingya {
namespace {

// The new list shares its items with the source, so changing one changes the held item. Entries
// must not be null.
GameItemList WornOf(const GameItemList& items) {
  GameItemList worn;
  std::ranges::copy_if(items, std::back_inserter(worn), &GameItemData::IsWorn);
  return worn;
}

}  // namespace

int GameKnapsackData::ItemCount() const {
  // Worn items are counted too, as they stay in their lists.
  return static_cast<int>(gameItems.size() + equipItems.size() + skillItems.size());
}

GameItemList& GameKnapsackData::ListOf(GameItemType type) {
  if (type == GameItemType::Equip) return equipItems;
  return type == GameItemType::Skill ? skillItems : gameItems;
}

// Duplicates are not looked for: merging stacks is up to the caller.
bool GameKnapsackData::AddGameItem(const GameItemPtr& item) {
  if (!HasRoom()) return false;
  ListOf(item->type).push_back(item);
  return true;
}

GameItemPtr GameKnapsackData::GetEquipedEquip(EquipType slot) const {
  for (const GameItemPtr& item : equipItems) {
    const auto& equip = item->equipData;
    // Equipment without its data is logged and passed over, and the search goes on.
    if (!equip) {
      Log::Error("技能数据有误");
    } else if (equip->isEquiped && equip->equipType == slot) {
      return item;
    }
  }
  return nullptr;
}

GameItemList GameKnapsackData::GetEquipedEquip() const { return WornOf(equipItems); }

GameItemPtr GameKnapsackData::GetEquipedSkill(SkillPartType slot) const {
  for (const GameItemPtr& item : skillItems) {
    const auto& skill = item->skillData;
    if (skill && skill->isEquiped && skill->skillType == slot) return item;
  }
  return nullptr;
}

GameItemList GameKnapsackData::GetEquipedSkill() const { return WornOf(skillItems); }

bool GameKnapsackData::DropEmptyEntries() {
  std::size_t dropped = 0;
  // The lookups above read entries without a null check, so lists that may hold null need this
  // first. The result tells whether anything was removed.
  for (GameItemList* list : {&gameItems, &equipItems, &skillItems}) dropped += std::erase(*list, nullptr);
  return dropped > 0;
}

}  // namespace qingya
