/*
 * Picks the spoils row for the player's realm, draws at most one item by its weights, and gives
 * that item and the fairy stones to the player at once. The caller gets a record of what has
 * already been granted and must not add it again. The expedition variant also goes by difficulty,
 * draws equipment with the affixes of the place and may offer a blessing.
 */
#include "battle/BattleAward.h"

#include "battle/BattleSetUp.h"
#include "battle/Damage.h"
#include "data/records/ExperienceData.h"
#include "data/records/GameData.h"
#include "data/tables/RealmRows.h"
#include "data/tables/StaticData.h"
#include "engine/system/Log.h"
#include "framework/RandomExtension.h"
#include "life/GameItemManager.h"

namespace qingya {
namespace {

/// In the order of the rows' weights.
enum class SpoilsKind { Equip, Medicine, Skill, SystemProp };

int Realm() { return GameDataManager::Data().RoleLevelRealm(); }

/// A draw of equipment adds the fates' bonuses to `qualities`.
GameItemList DrawItem(const SpoilsRow& row, std::vector<float>& qualities, const IntList& affixPool) {
  if (RollChance() >= row.Probability1) return {};
  // The weighted index is cast straight to the enum, so a new kind has to stand where its weight
  // stands in KindWeights.
  switch (static_cast<SpoilsKind>(RandomExtension::GetRandomIndex(row.KindWeights()))) {
    case SpoilsKind::Equip: return GameItemManager::GetRandomEquip(qualities, 1, Realm(), affixPool);
    case SpoilsKind::Medicine: return GameItemManager::GetRandomProp(qualities, 1, {PropType::Medicine});
    case SpoilsKind::Skill: return GameItemManager::GetRandomSkill(qualities, 1, Realm());
    case SpoilsKind::SystemProp: return GameItemManager::GetRandomProp(qualities, 1, {PropType::System});
  }
  return {};
}

void GrantWithFairyStones(GameItemList& items, const SpoilsRow& row) {
  // The upper bound of an integer range is left out, hence the +1: 10 to 20 becomes Range(10, 21).
  // The stones join the list before the loop, so they are granted along with the item.
  items.push_back(GameItemManager::FairyStones(Random::Range(row.GoldMin, row.GoldMax + 1)));
  for (const GameItemPtr& item : items) GameItemManager::AddGameItem(AwardSourceType::Battle, item, false);
}

}  // namespace

BattleAward BattleAward::GetAward() {
  const auto* row = StaticData::GetInfo<win_Info>(Realm());
  if (!row) {
    Log::Error("奖励随机错误：the realm {} has no spoils: {}", Realm(), StaticData::NoRow<win_Info>(Realm()));
    return {};
  }
  std::vector<float> qualities = row->QualityWeights();
  BattleAward award{DrawItem(*row, qualities, {})};
  GrantWithFairyStones(award.items, *row);
  return award;
}

BattleAward BattleAward::GetExpAward(int difficulty) {
  const auto* row = StaticData::GetInfoWhere<win_mj_Info>(
      [=](const win_mj_Info& each) { return each.Level == Realm() && each.Type == difficulty; });
  if (!row) return {};
  const auto* place = StaticData::GetInfo<experience_Info>(ExperienceGameDataManager::Data().id);
  std::vector<float> qualities = row->QualityWeights();
  BattleAward award{DrawItem(*row, qualities, place ? place->equip_affix : IntList())};
  const bool mayBless = difficulty == Difficulty::kNormal || difficulty == Difficulty::kElite;
  // The weights are taken after the draw, so a draw of equipment leaves its bonuses in the offer
  // too.
  if (RollChance() < row->Probability6 && mayBless) award.blessOffer = qualities;
  GrantWithFairyStones(award.items, *row);
  return award;
}

}  // namespace qingya
