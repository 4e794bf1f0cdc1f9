/*
 * Turns table weights into loot: a kind or quality is drawn by weight, then a row is picked and
 * `GameItemManager` builds the item from it, coming back here for the affixes of equipment. For
 * the blind box, `GetRandomType` gives a kind that `GetBoxGameItem` turns into an item; a chest
 * does both in `GetRandomGameItem`. Fate and prop bonuses are added to the weights before the
 * quality is drawn. No state is kept here: draw counters, role and props belong to the data
 * managers.
 */
#include "life/BoxManager.h"

#include <fmt/format.h>

#include "data/records/ExperienceData.h"
#include "data/records/FateData.h"
#include "data/records/GameData.h"
#include "data/tables/ItemRows.h"
#include "data/tables/RealmRows.h"
#include "data/tables/StaticData.h"
#include "engine/system/Log.h"
#include "framework/RandomExtension.h"
#include "life/GameItemManager.h"
#include "life/SkillQueries.h"

namespace qingya {
namespace {

using RandomExtension::GetRandomIndex;
using RandomExtension::PickOne;

// Indexed by the value of `EquipType` for the log, so the order must follow that enum.
constexpr std::string_view kEquipTypeNames[] = {"Weapon",      "Clothes",  "Trousers",
                                                "MagicCircle", "Ornament", "Count"};

struct BoxKind {
  BoxAwardType type;
  std::string_view name;
  float weight;
  int drawsSinceLast;
};

/// The kinds that have stayed away for at least their threshold.
std::vector<BoxKind> Overdue(std::vector<BoxKind> kinds, int dramaThreshold, int sharedThreshold) {
  // A kind that has stayed away for exactly the threshold counts as due: with a threshold of 5, a
  // count of 4 is erased and 5 stays.
  std::erase_if(kinds, [&](const BoxKind& kind) {
    return kind.drawsSinceLast < (kind.type == BoxAwardType::Drama ? dramaThreshold : sharedThreshold);
  });
  return kinds;
}

std::vector<BoxKind> CandidateKinds(const box_Info& info) {
  const BoxData& box = BoxDataManager::Data();
  std::vector<BoxKind> all = {
      {BoxAwardType::Drama, "Drama", info.Drama, box.boxDramaInterval},
      {BoxAwardType::Equip, "Equip", info.Equip, box.boxEquipInterval},
      {BoxAwardType::Medicine, "Medicine", info.Medicine, box.boxMedicineInterval},
      {BoxAwardType::Skill, "Skill", info.Skill, box.boxSkillInterval},
      {BoxAwardType::Prop, "Prop", info.Prop, box.boxPropInterval},
  };
  // The mandatory thresholds are tried before the again thresholds, and kinds that are due shut
  // out the rest. `Overdue` works on its own copy, so `all` is still whole for the second test and
  // for the plain draw.
  if (auto due = Overdue(all, info.MandatoryInterval, info.SharedMandatoryInterval); !due.empty()) return due;
  if (auto due = Overdue(all, info.AgainInterval, info.SharedAgainInterval); !due.empty()) return due;
  Log::Info("纯正常随机");
  return all;
}

const box_Info* BoxOf(int realm) {
  const auto* box = StaticData::GetInfo<box_Info>(realm);
  if (!box) Log::Error("盲盒信息为空{}：{}", realm, StaticData::NoRow<box_Info>(realm));
  return box;
}

GameItemPtr FirstOf(const GameItemList& items) { return items.empty() ? nullptr : items.front(); }

// An empty pool makes `GetRandomAffix` use the ordinary odds, with at most two affixes; a filled
// one allows a third.
std::vector<int> CurrentAffixPool() {
  const auto* realm = StaticData::GetInfo<experience_Info>(ExperienceGameDataManager::Data().id);
  return realm ? realm->equip_affix : std::vector<int>{};
}

float SpendPropBonus(PropEffectType type) { return PropDataManager::GetPropEffect(type, true).effectValue2; }

// A weight of exactly 1 for no affixes is taken as certainty, so the count is then 0 without a
// draw.
bool HasAffixes(const AffixCountRow* row) { return row && row->affix0 != 1; }

}  // namespace

BoxAwardType BoxManager::GetRandomType(const box_Info* info) {
  if (!info) return BoxAwardType::Drama;
  const std::vector<BoxKind> candidates = CandidateKinds(*info);
  std::string names;
  for (const BoxKind& kind : candidates) names += fmt::format("{} ", kind.name);
  Log::Info("{}", names);

  // Overdue kinds keep their table weights among themselves: with Equip at 3 and Prop at 1 both
  // due, equipment comes three times in four.
  const BoxKind& drawn = candidates[GetRandomIndex(candidates, &BoxKind::weight)];
  Log::Info("随机类型{}", drawn.name);
  return drawn.type;
}

GameItemPtr BoxManager::GetBoxGameItem(BoxAwardType type) {
  if (type == BoxAwardType::FairyStone) return nullptr;
  const int realm = GameDataManager::Data().RoleLevelRealm();
  return type == BoxAwardType::Skill ? GetRandomSkill(realm) : GetRandomEquip(realm);
}

GameItemPtr BoxManager::GetRandomGameItem(int roleLevel, int boxQuality) {
  const auto* chest = StaticData::GetInfoWhere<box_mj_Info>(
      [&](const box_mj_Info& row) { return row.Level == roleLevel && row.Type == boxQuality; });
  if (!chest) {
    Log::Error("获取秘境宝箱奖励失败");
    return nullptr;
  }

  // Skills also fill the place that elixirs have in the blind box.
  using enum BoxAwardType;
  constexpr BoxAwardType kKinds[] = {Equip, Skill, Prop, Skill, FairyStone};
  // Pairs with `kKinds` by index. The skill weight stands twice, so weights of 1 for equipment,
  // skills, props and stones give skills two chances in five.
  const std::vector kindWeights = {chest->Equip, chest->Skill, chest->Prop, chest->Skill, chest->FairyStone};
  const std::vector<float> odds = chest->QualityWeights();
  switch (kKinds[GetRandomIndex(kindWeights)]) {
    case Equip: return GetRandomExpEquip(odds, roleLevel, CurrentAffixPool());
    case Skill: return FirstOf(GameItemManager::GetRandomSkill(odds, 1, roleLevel));
    case Prop: return FirstOf(GameItemManager::GetRandomProp(odds, 1, {PropType::System}));
    default:
      // The upper bound of `Random::Range` is exclusive, so the added 1 lets the maximum itself
      // come up.
      return GameItemManager::FairyStones(Random::Range(chest->FairyStone_min, chest->FairyStone_max + 1));
  }
}

GameItemPtr BoxManager::GetRandomEquip(int roleLevel) {
  const box_Info* box = BoxOf(roleLevel);
  return box ? GetRandomExpEquip(box->QualityWeights(), roleLevel, {}) : nullptr;
}

// Takes the weights by value, so the bonuses stay out of the caller's list. Fate adds one bonus to
// qualities 1 to 3 and the sum of two to qualities 4 to 6, where each quality also has its own
// prop effect. All three prop effects are taken on each call, whichever quality is then drawn.
GameItemPtr BoxManager::GetRandomExpEquip(std::vector<float> probabilityList, int roleLevel,
                                          const std::vector<int>& equip_affix) {
  const float low = FateDataManager::GetValue(FateEffectType::GainEquipLv123Probability);
  const float high = FateDataManager::GetValue(FateEffectType::BoxLv456Prob) +
                     FateDataManager::GetValue(FateEffectType::GainEquipLv456Probability);
  AddBonuses(probabilityList, {low, low, low, high + SpendPropBonus(PropEffectType::Lv4EquipProbability),
                               high + SpendPropBonus(PropEffectType::Lv5EquipProbability),
                               high + SpendPropBonus(PropEffectType::Lv6EquipProbability)});
  const int quality = GameItemManager::GetRandomQuality(probabilityList);
  return GetRandomEquip(GetEquipType(), quality, roleLevel, equip_affix);
}

GameItemPtr BoxManager::GetRandomEquip(EquipType equipType, int quality, int roleLevel,
                                       const std::vector<int>& equip_affix) {
  if (const equip_Info* row = PickOne(GetEquipList(roleLevel, equipType))) {
    return GameItemManager::ToGameItemData(*row, quality, equip_affix);
  }
  Log::Error("没有随机获取到合适的装备，装备类型：{}，装备品质：{},角色等级：{}",
             kEquipTypeNames[static_cast<int>(equipType)], quality, roleLevel);
  return nullptr;
}

GameItemPtr BoxManager::GetRandomEquip(int roleLevel, int quality, const equip_Info*& equipInfo) {
  // The caller's pointer is written on failure too, when it becomes null together with the result.
  equipInfo = PickOne(GetEquipList(roleLevel));
  if (equipInfo) return GameItemManager::ToGameItemData(*equipInfo, quality);
  Log::Error("没有对应境界的装备{}", roleLevel);
  return nullptr;
}

GameItemPtr BoxManager::GetRandomSkill(int roleLevel) {
  const box_Info* box = BoxOf(roleLevel);
  if (!box) return nullptr;
  const float high = FateDataManager::GetValue(FateEffectType::BoxLv456Prob);
  std::vector<float> weights = box->QualityWeights();
  AddBonuses(weights, {0, 0, 0, high, high, high});
  return FirstOf(GameItemManager::GetRandomSkill(weights, 1, roleLevel));
}

GameItemPtr BoxManager::GetRandomSkill(int roleLevel, int quality, const skill_Info*& skillInfo) {
  skillInfo = PickOne(SkillQueries::GetSkillListToQuality(roleLevel, quality));
  if (skillInfo) return GameItemManager::ToGameItemData(*skillInfo);
  Log::Error("没有对应品质的技能{}", quality);
  return nullptr;
}

int BoxManager::GetRandomSpecialCount(int quality) {
  const auto* row = StaticData::GetInfo<equip_affix_gl_Info>(quality);
  // The index drawn is the count itself: weights 0.5, 0.3 and 0.2 stand for none, one and two
  // affixes.
  return HasAffixes(row) ? GetRandomIndex(std::vector{row->affix0, row->affix1, row->affix2}) : 0;
}

int BoxManager::GetRandomMjSpecialCount(int quality) {
  const auto* row = StaticData::GetInfo<equip_affix_gl_mj_Info>(quality);
  return HasAffixes(row) ? GetRandomIndex(std::vector{row->affix0, row->affix1, row->affix2, row->affix3})
                         : 0;
}

BattleAffixType BoxManager::GetRandomSpecial(bool isAttack, int type) {
  const auto* row = StaticData::GetInfoWhere<equip_affix_fb_Info>([&](const equip_affix_fb_Info& odds) {
    return odds.Type1 == type && odds.Type2 == (isAttack ? 0 : 1);
  });
  if (!row) return BattleAffixType::Null;
  const BattleAffixType first = isAttack ? BattleAffixType::Crit : BattleAffixType::CritDefense;
  // The order of `KindWeights` must match the enum from `Crit`, or from `CritDefense`, onwards:
  // index 0 gives that first value, index 2 the one two places later.
  return static_cast<BattleAffixType>(static_cast<int>(first) + GetRandomIndex(row->KindWeights()));
}

std::vector<const equip_Info*> BoxManager::GetEquipList(int roleLevel) {
  return StaticData::GetInfoListWhere<equip_Info>(
      [&](const equip_Info& row) { return row.Level == roleLevel; });
}

std::vector<const equip_Info*> BoxManager::GetEquipList(int roleLevel, EquipType equipType) {
  auto rows = GetEquipList(roleLevel);
  std::erase_if(rows, [&](const equip_Info* row) { return row->Type != static_cast<int>(equipType); });
  return rows;
}

EquipType BoxManager::GetEquipType() {
  return static_cast<EquipType>(Random::Range(0, static_cast<int>(EquipType::Count)));
}

void BoxManager::AddBonuses(std::vector<float>& weights, const std::array<float, 6>& bonuses) {
  // Brings the list to six entries, with 0 for those it lacked, so the loop can't run past its
  // end. Two weights of 0.5 with bonuses of 0.1 become 0.6, 0.6 and four times 0.1.
  weights.resize(bonuses.size());
  for (std::size_t i = 0; i < bonuses.size(); ++i) weights[i] += bonuses[i];
}

}  // namespace qingya
