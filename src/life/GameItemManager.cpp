/*
 * Builds items from table rows, draws random ones and hands them to the player. The
 * `ToGameItemData` overloads make an item of a chosen row, the random draws choose the rows, and
 * `GetRandomGameItemList` combines both into a shop's stock. `AddGameItem` then credits items
 * through `Grant`. This class and `BoxManager` call each other: that one supplies equipment rows,
 * bonuses and affix odds, and gets finished items back. The list draws can give fewer items than
 * asked for, so callers must not rely on the count.
 */
#include "life/GameItemManager.h"

#include <algorithm>

#include "data/records/FateData.h"
#include "data/records/GameData.h"
#include "data/records/PlayerRecords.h"
#include "data/records/UniqueList.h"
#include "data/tables/ItemRows.h"
#include "data/tables/RealmRows.h"
#include "data/tables/StaticData.h"
#include "framework/RandomExtension.h"
#include "life/BoxManager.h"
#include "life/PropManager.h"
#include "life/SkillQueries.h"
#include "life/screens/UIAwardPopup.h"

namespace qingya {
namespace {

using RandomExtension::PickOne;

// Bounds `GetRandomFate`, where a missed quality is tried again and could otherwise repeat for
// ever.
constexpr int kMostBlessingAttempts = 20;
constexpr int kHighestFixedSkillLevel = 6;

/// Removes a uniformly drawn row that passes the test from `candidates`; null when none passes.
template <class Row, class Predicate>
const Row* TakeOne(std::vector<const Row*>& candidates, Predicate matches) {
  // Matches are sought in a copy, so a miss leaves `candidates` whole: `PickOne` gives null and
  // the erase finds nothing. A hit is removed, which keeps one row from coming twice in a batch.
  std::vector<const Row*> matching = candidates;
  std::erase_if(matching, [&](const Row* row) { return !matches(*row); });
  const Row* row = PickOne(matching);
  std::erase(candidates, row);
  return row;
}

GameItemList TakeNeighbours(const SkillQueries::SkillRows& rows, int count) {
  GameItemList items;
  if (rows.empty()) return items;
  const int size = static_cast<int>(rows.size());
  // Starts at a random row and takes those after it without wrapping round: with 10 rows, a count
  // of 3 and a start at index 8, only rows 8 and 9 are taken.
  for (int i = Random::Range(0, size); i < size && std::ssize(items) < count; ++i) {
    items.push_back(GameItemManager::ToGameItemData(*rows[i]));
  }
  return items;
}

bool SuitsRealm(const prop_Info& prop) {
  // No realms, or a 0 in first place, means that the prop suits every realm; otherwise the role's
  // current realm must be listed.
  return prop.RoleLevel.empty() || prop.RoleLevel.front() == 0 ||
         Contains(prop.RoleLevel, GameDataManager::Data().RoleLevelRealm());
}

GameItemType DrawShopKind(const m_goldfinger_Info& shop, const std::vector<GameItemType>& kinds) {
  // Kinds named by the caller are equally likely, and the shop's own weights are then ignored.
  if (!kinds.empty()) return PickOne(kinds);
  constexpr GameItemType kKinds[] = {GameItemType::Equip, GameItemType::Skill, GameItemType::Prop};
  return kKinds[RandomExtension::GetRandomIndex(std::vector{shop.Equip, shop.Skill, shop.prop})];
}

GameItemList DrawShopItem(const m_goldfinger_Info& shop, GameItemType kind, int targetSkillLevel,
                          const std::vector<PropType>& propType) {
  // Built anew for each item because `GetRandomEquip` adds its bonuses to the list it is given; a
  // shared list would gather them again with each piece.
  std::vector<float> weights = shop.QualityWeights();
  switch (kind) {
    case GameItemType::Equip: return GameItemManager::GetRandomEquip(weights, 1, shop.Level);
    case GameItemType::Prop: return GameItemManager::GetRandomProp(weights, 1, propType);
    case GameItemType::Skill:
      if (targetSkillLevel == 0) return GameItemManager::GetRandomSkill(weights, 1, shop.Level);
      // A fixed level goes in as the realm and leaves the quality weights out; 9 is cut to 6.
      return GameItemManager::GetRandomSkill(1, std::min(targetSkillLevel, kHighestFixedSkillLevel));
    default: return {};
  }
}

// `item` must not be null; both `AddGameItem` overloads drop null items before they get here.
bool Grant(AwardSourceType source, const GameItemPtr& item) {
  switch (item->type) {
    case GameItemType::Currency_FairyStone: GameDataManager::AddFairyStone(source, item->count); return true;
    case GameItemType::Currency_Atma: PlayerDataManager::AddAtma(source, item->count); return true;
    case GameItemType::Skin: return KnapsackDataManager::AddGameItem(item);
    default: return GameDataManager::AddGameItem(item);
  }
}

// `column` selects the field to read, so one lookup serves both backgrounds; an unknown quality
// gives an empty string.
std::string QualityImage(int quality, std::string EquipLevelInfo_Info::*column) {
  if (const auto* row = StaticData::GetInfo<EquipLevelInfo_Info>(quality)) return row->*column;
  Log::Error("品质有问题{}", quality);
  return {};
}

}  // namespace

GameItemPtr GameItemManager::FairyStones(int count) {
  return MakeGameItem({.type = GameItemType::Currency_FairyStone, .count = count});
}

GameItemPtr GameItemManager::Atma(int count) {
  return MakeGameItem({.type = GameItemType::Currency_Atma, .count = count});
}

GameItemPtr GameItemManager::ToGameItemData(const equip_Info& equip, int quality,
                                            const std::vector<int>& equip_affix) {
  // The affixes are rolled here, so converting the same row twice can give two different pieces.
  // The caller's quality decides the odds of their number.
  const EquipItemData piece{.equipType = static_cast<EquipType>(equip.Type),
                            .affixDataList = GetRandomAffix(quality, equip.Type, equip_affix)};
  return MakeGameItem({.id = equip.ID, .type = GameItemType::Equip, .quality = quality, .equipData = piece});
}

GameItemPtr GameItemManager::ToGameItemData(const skill_Info& skill) {
  const SkillItemData part{.skillType = static_cast<SkillPartType>(skill.type)};
  return MakeGameItem(
      {.id = skill.ID, .type = GameItemType::Skill, .quality = skill.Quality, .skillData = part});
}

GameItemPtr GameItemManager::ToGameItemData(const prop_Info& prop) {
  return MakeGameItem({.id = prop.ID, .type = GameItemType::Prop, .quality = prop.Quality, .count = 1});
}

GameItemPtr GameItemManager::ToGameItemData(const fate_mj_Info& mjSkill, std::string type) {
  // Without a faction from the caller a random one is used; the type stays empty if the table has
  // no rows.
  if (type.empty()) {
    if (const auto* faction = PickOne(StaticData::GetInfoList<faction_mj_Info>())) type = faction->ID;
  }
  return MakeGameItem({.id = mjSkill.ID,
                       .type = GameItemType::Benediction,
                       .quality = mjSkill.Type,
                       .count = 1,
                       .blessData = BlessData{std::move(type)}});
}

GameItemPtr GameItemManager::ToGameItemData(const skill_mj_Info& mjSkill) {
  return MakeGameItem(
      {.id = mjSkill.ID, .type = GameItemType::SpecialBless, .quality = mjSkill.Quality, .count = 1});
}

GameItemPtr GameItemManager::GetRandomMainSkill(int quality) {
  const auto* row = PickOne(StaticData::GetInfoListWhere<role_skill_Info>(
      [&](const role_skill_Info& skill) { return skill.SkillStage == quality; }));
  if (row) return MakeGameItem({.id = row->ID, .type = GameItemType::MainSkill, .quality = quality});
  Log::Error("没有对应品质的神通{}", quality);
  return nullptr;
}

// Qualities start at 1 and indices at 0: with weights 0, 0 and 1 the index is 2 and the quality 3.
int GameItemManager::GetRandomQuality(const std::vector<float>& probabilityList) {
  return RandomExtension::GetRandomIndex(probabilityList) + 1;
}

// The bonuses are written into `probabilityList` once, before the loop, so they hold for each
// piece and remain in the caller's list afterwards. Pass a list made for this call.
GameItemList GameItemManager::GetRandomEquip(std::vector<float>& probabilityList, int count, int roleLevel,
                                             const std::vector<int>& equip_affix) {
  const float low = FateDataManager::GetValue(FateEffectType::GainEquipLv123Probability);
  const float high = FateDataManager::GetValue(FateEffectType::GainEquipLv456Probability);
  BoxManager::AddBonuses(
      probabilityList,
      {low, low, low, high, high + FateDataManager::GetValue(FateEffectType::Level5EquipProb), high});

  auto candidates = BoxManager::GetEquipList(roleLevel);
  GameItemList items;
  for (int i = 0; i < count && !candidates.empty(); ++i) {
    // Row and quality are drawn apart, so no attempt misses. The row then leaves the candidates,
    // so a batch holds different rows and ends early when the realm has fewer than `count`.
    const equip_Info* row = PickOne(candidates);
    items.push_back(ToGameItemData(*row, GetRandomQuality(probabilityList), equip_affix));
    std::erase(candidates, row);
  }
  return items;
}

GameItemList GameItemManager::GetRandomSkill(const std::vector<float>& probabilityList, int count,
                                             int roleLevel) {
  auto candidates = SkillQueries::GetSkillList(roleLevel);
  GameItemList items;
  for (int i = 0; i < count && !candidates.empty(); ++i) {
    // A quality without a matching row uses up its attempt: a `count` of 3 with one miss gives two
    // skills.
    const int quality = GetRandomQuality(probabilityList);
    if (const auto* row =
            TakeOne(candidates, [&](const skill_Info& skill) { return skill.Quality == quality; })) {
      items.push_back(ToGameItemData(*row));
    } else {
      Log::Info("没有对应品质的技能{}", quality);
    }
  }
  return items;
}

GameItemList GameItemManager::GetRandomSkill(int count, int roleLevel) {
  return TakeNeighbours(SkillQueries::GetSkillList(roleLevel), count);
}

GameItemList GameItemManager::GetRandomSkill(int count, int quality, int roleLevel, SkillPartType type) {
  return TakeNeighbours(SkillQueries::GetSkillList(quality, roleLevel, type), count);
}

GameItemList GameItemManager::GetRandomProp(const std::vector<float>& probabilityList, int count,
                                            const std::vector<PropType>& propType) {
  auto candidates = PropManager::GetPropList(propType);
  if (candidates.empty()) Log::Error("{}", propType.empty() ? "需要指定道具类型" : "没有对应的道具类型");

  GameItemList items;
  for (int i = 0; i < count && !candidates.empty(); ++i) {
    const int quality = GetRandomQuality(probabilityList);
    const auto suits = [&](const prop_Info& prop) { return prop.Quality == quality && SuitsRealm(prop); };
    if (const auto* row = TakeOne(candidates, suits)) {
      items.push_back(ToGameItemData(*row));
    } else {
      Log::Info("没有对应品质的道具{}", quality);
    }
  }
  return items;
}

GameItemList GameItemManager::GetRandomFate(const std::vector<float>& probabilityList, int count,
                                            const std::vector<int>& idList) {
  auto candidates = StaticData::GetInfoListWhere<fate_mj_Info>(
      [&](const fate_mj_Info& row) { return !Contains(idList, row.ID); });
  GameItemList items;
  // Unlike with skills and props, a miss is tried again: 3 blessings with 2 misses take 5 turns.
  // The cap ends the loop after 20 when the qualities drawn have no rows left.
  for (int i = 0; i < kMostBlessingAttempts && std::ssize(items) < count && !candidates.empty(); ++i) {
    const int quality = GetRandomQuality(probabilityList);
    if (const auto* row =
            TakeOne(candidates, [&](const fate_mj_Info& fate) { return fate.Type == quality; })) {
      items.push_back(ToGameItemData(*row));
    } else {
      Log::Info("没有对应品质的赐福技能{}", quality);
    }
  }
  return items;
}

std::vector<AffixData> GameItemManager::GetRandomAffix(int quality, int equipType,
                                                       const std::vector<int>& equip_affix) {
  const int count = equip_affix.empty() ? BoxManager::GetRandomSpecialCount(quality)
                                        : BoxManager::GetRandomMjSpecialCount(quality);
  std::vector<AffixData> affixes;
  if (count >= 1) affixes.push_back({BoxManager::GetRandomSpecial(true, equipType)});
  if (count >= 2) affixes.push_back({BoxManager::GetRandomSpecial(false, equipType)});
  // A count of 3 can come only from the secret-realm odds, which are used only with a filled pool,
  // so `PickOne` has something to choose from.
  if (count >= 3) affixes.push_back({static_cast<BattleAffixType>(PickOne(equip_affix))});
  // A slot may have no affix of one sort; its `Null` is dropped, so a count of 2 can leave a
  // single affix.
  std::erase_if(affixes, [](AffixData affix) { return affix.type == BattleAffixType::Null; });
  return affixes;
}

GameItemList GameItemManager::GetRandomGameItemList(int count, int roleLevel,
                                                    const std::vector<GameItemType>& randTypeList,
                                                    int targetSkillLevel, RandomGameItemType randType,
                                                    std::vector<PropType> propType) {
  const auto* shop = StaticData::GetInfoWhere<m_goldfinger_Info>([&](const m_goldfinger_Info& row) {
    return row.Level == roleLevel && row.Type == static_cast<int>(randType);
  });
  if (!shop) {
    Log::Error("没有对应类型的信息");
    return {};
  }
  if (propType.empty()) propType = {PropType::System};

  GameItemList items;
  // Each turn is a separate draw, so the same row can come up twice, and a turn without an item
  // shortens the list.
  for (int i = 0; i < count; ++i) {
    const GameItemType kind = DrawShopKind(*shop, randTypeList);
    const GameItemList drawn = DrawShopItem(*shop, kind, targetSkillLevel, propType);
    if (drawn.empty()) {
      Log::Error("没有获取到{}类型的物品", ToString(kind));
    } else {
      items.push_back(drawn.front());
    }
  }
  return items;
}

bool GameItemManager::AddGameItem(AwardSourceType type, const GameItemPtr& data, bool isShowAwardPanel) {
  if (!data) return false;
  // The popup comes first, so it appears whether or not the item is then accepted.
  if (isShowAwardPanel) UIAwardPopup::Present({data});
  const bool isAccepted = Grant(type, data);
  // A skin is put into `KnapsackDataManager` by `Grant` and then also given to `GameDataManager`,
  // whose answer is the one returned.
  return data->type == GameItemType::Skin ? GameDataManager::AddGameItem(data) : isAccepted;
}

void GameItemManager::AddGameItem(AwardSourceType type, const GameItemList& data, bool isShowAwardPanel) {
  // A copy, since the caller's list is const and nulls must go before `Grant` reads the items. A
  // list of nulls alone opens no popup.
  GameItemList items = data;
  std::erase(items, nullptr);
  if (isShowAwardPanel && !items.empty()) UIAwardPopup::Present(items);
  for (const GameItemPtr& item : items) Grant(type, item);
}

std::string GameItemManager::GetQualityBGImage(int level) {
  return QualityImage(level, &EquipLevelInfo_Info::BGImage);
}

std::string GameItemManager::GetSystemShopQualityBGImage(int level) {
  return QualityImage(level, &EquipLevelInfo_Info::SystemImage);
}

}  // namespace qingya
