/*
 * Looks up a prop's row and carries out its effect. Use reads the row's three text parameters as
 * numbers, then either changes the character through GameDataManager at once or passes the values
 * to AddPropEffect with a count or a timer set. Its result tells the caller whether the prop is
 * spent. GetPropPassivityEffect works apart from this path and takes its prop straight from the
 * knapsack.
 */
#include "life/PropManager.h"

#include "data/records/FateData.h"
#include "data/records/GameData.h"
#include "data/records/SavedRow.h"
#include "data/records/UniqueList.h"
#include "data/tables/ItemRows.h"
#include "engine/system/Random.h"
#include "framework/FloatExtension.h"
#include "framework/StringExtension.h"
#include "life/screens/UIDramaRecord.h"

namespace qingya {
namespace {

using FloatExtension::ToInt32;

// The fate bonus goes to the first two parameters of a Medicine prop only. The third serves as a
// count or a duration below, so the bonus makes an effect stronger but not longer.
PropEffectValue ValuesOf(const prop_Info& prop) {
  const bool isElixir = prop.Type == static_cast<int>(PropType::Medicine);
  const float bonus = isElixir ? FateDataManager::GetValue(FateEffectType::TakeMedicineEffect) : 0;
  return {.effectValue1 = StringExtension::ToFloat(prop.EffectParam1) + bonus,
          .effectValue2 = StringExtension::ToFloat(prop.EffectParam2) + bonus,
          .effectValue3 = StringExtension::ToFloat(prop.EffectParam3)};
}

void OpenLoversRecord() {
  UIManager::ShowAsyn<UIDramaRecord>(
      [](UIDramaRecord& record) { record.SelectToggle(UIDramaRecord::kLoversTab); });
}

}  // namespace

bool PropManager::Use(int id) {
  const prop_Info* prop = FindSavedRow<prop_Info>(id);
  if (!prop) return false;
  const auto type = static_cast<PropEffectType>(prop->EffectType);
  PropEffectValue values = ValuesOf(*prop);
  const auto roll = [&] { return Random::Range(ToInt32(values.effectValue1), ToInt32(values.effectValue2)); };
  Log::Info("{}", ToString(type));

  using enum PropEffectType;
  switch (type) {
    case Null:
    case Help: break;
    // The row exists, yet the result is false: this prop only opens a screen and must not be
    // consumed.
    case Feeling: OpenLoversRecord(); return false;
    // The second parameter is a fraction of the maximum: 0.2 adds a fifth of kMaxMood. A Medicine
    // bonus is added before the scaling, so 0.1 more means a further tenth of the maximum.
    case Mood: GameDataManager::AddMood(ToInt32(values.effectValue2 * GameData::kMaxMood)); break;
    case Luck: GameDataManager::SetTrune(ToInt32(values.effectValue1)); break;
    case Power: GameDataManager::AddPower(PropertyChangeType::Prop, roll()); break;
    case Physique: GameDataManager::AddPhysique(PropertyChangeType::Prop, roll()); break;
    case Wisdom: GameDataManager::AddWisdom(PropertyChangeType::Prop, roll()); break;
    case Agility: GameDataManager::AddAgility(PropertyChangeType::Prop, roll()); break;
    case Lv4EquipProbability:
    case Lv5EquipProbability:
    case Lv6EquipProbability:
      // These effects get a count of one, whatever the row's third parameter says. The count is
      // set before the values are handed over.
      values.AddEffectCount(1);
      AddPropEffect(type, values);
      break;
    case ShopDiscount:
    case BattleDamage:
      values.AddEffectCount(ToInt32(values.effectValue3));
      AddPropEffect(type, values);
      break;
    case GainFairyStone:
    case GainExp:
      values.AddEffectTimer(ToInt32(values.effectValue3));
      AddPropEffect(type, values);
      break;
  }
  return true;
}

bool PropManager::GetPropPassivityEffect(PropEffectType type) {
  if (type != PropEffectType::Help) return false;
  const GameItemPtr talisman = GameDataManager::GetGameItem(GameItemType::Prop, kHelpPropId);
  // Removal is tried only when a talisman was found, and its own result decides the answer.
  return talisman && GameDataManager::RemoveGameItem(talisman);
}

std::vector<const prop_Info*> PropManager::GetPropList(const std::vector<PropType>& propType) {
  return StaticData::GetInfoListWhere<prop_Info>(
      [&](const prop_Info& row) { return Contains(propType, static_cast<PropType>(row.Type)); });
}

}  // namespace qingya
