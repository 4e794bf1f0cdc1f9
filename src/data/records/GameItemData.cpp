/*
 * Creates, finds and copies the shared items that the lists hold, and names their kinds for the
 * log.
 */
#include "data/records/GameItemData.h"

#include <algorithm>
#include <utility>

#include "engine/system/Log.h"

namespace qingya {

GameItemPtr MakeGameItem(GameItemData data) { return std::make_shared<GameItemData>(std::move(data)); }

GameItemPtr FindGameItem(const GameItemList& items, GameItemType type, int id) {
  // Null entries are passed over, so a list with gaps can be searched.
  const auto entry = std::ranges::find_if(
      items, [&](const GameItemPtr& item) { return item && item->type == type && item->id == id; });
  return entry != items.end() ? *entry : nullptr;
}

// `item` must not be null. A wearable has to stay the same object, because lookups and the worn
// flag depend on its identity.
GameItemPtr ToKeptItem(const GameItemPtr& item) { return item->IsWearable() ? item : MakeGameItem(*item); }

void LogDuplicateItem(GameItemType type) { Log::Error("该{}类型无法添加重复的东西", ToString(type)); }

std::string_view ToString(GameItemType type) {
  switch (type) {
    case GameItemType::Currency_Atma: return "Currency_Atma";
    case GameItemType::Currency_FairyStone: return "Currency_FairyStone";
    case GameItemType::Equip: return "Equip";
    case GameItemType::Prop: return "Prop";
    case GameItemType::Skill: return "Skill";
    case GameItemType::Skin: return "Skin";
    case GameItemType::MainSkill: return "MainSkill";
    case GameItemType::Benediction: return "Benediction";
    case GameItemType::SpecialBless: return "SpecialBless";
  }
  // Reached only by a number outside the enum, for example one cast from bad data.
  return "?";
}

}  // namespace qingya
