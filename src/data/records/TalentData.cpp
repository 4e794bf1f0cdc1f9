/*
 * Keeps the list of switched-on talents in the saved record and combines their effects in a
 * run-local map keyed by effect type. Activating or deactivating a talent empties that map, and
 * the next question about an effect refills it from the list and the m_fate rows. A change to the
 * list without ClearData would leave the old sums in use.
 */
#include "data/records/TalentData.h"

#include <map>

#include "data/records/SavedRow.h"
#include "data/records/UniqueList.h"
#include "data/tables/GrowthRows.h"
#include "framework/StringExtension.h"

namespace qingya {
namespace {

using TalentCache = std::map<TalentEffectType, TalentEffectValue>;

/// The `EffectValueType` of a talent that drops what earlier talents gave of its effect.
constexpr int kReplaces = 0;

// Copies the bought talents on first use; from then on the two lists change separately. The
// reference points into the record, so callers that edit through it must call Queue themselves.
std::vector<int>& SwitchedOn() {
  TalentData& talents = TalentDataManager::Data();
  if (!talents.useTalentList) {
    talents.useTalentList = talents.talentList;
    TalentDataManager::Queue();
  }
  return *talents.useTalentList;
}

void AddEffect(const m_fate_Info& talent) {
  const auto type = static_cast<TalentEffectType>(talent.EffectType);
  TalentEffectValue& effect = RunLocal<TalentCache>()[type];
  // The order of the list counts: 5, then 3 from a replacing talent, then 2 from an adding one
  // give 5, not 10.
  if (talent.EffectValueType == kReplaces) effect = {};
  effect.type = type;
  effect.effectValue1 += StringExtension::ToFloat(talent.EffectParam0);
  effect.effectValue2 += StringExtension::ToFloat(talent.EffectParam1);
  effect.effectValue3 += StringExtension::ToFloat(talent.EffectParam2);
  effect.effectValue4 += StringExtension::ToFloat(talent.EffectParam3);
}

}  // namespace

std::optional<TalentEffectValue> TalentDataManager::GetTalentEffectValue(TalentEffectType type) {
  const TalentCache& cache = RunLocal<TalentCache>();
  // An empty map stands for one not yet built. Init fills the same map that cache refers to, so
  // the lookup below sees the result.
  if (cache.empty()) Init();
  if (!cache.contains(type)) return std::nullopt;
  return cache.at(type);
}

float TalentDataManager::GetValue(TalentEffectType type) {
  return GetTalentEffectValue(type).value_or(TalentEffectValue{}).effectValue1;
}

const std::vector<int>& TalentDataManager::UseTalentList() { return SwitchedOn(); }

void TalentDataManager::UnLock(int id) {
  // If useTalentList is still unset, SwitchedOn copies a talentList that already holds the new id,
  // and AddUnique in ActivateTalent then leaves it alone.
  if (AddUnique(Data().talentList, id)) ActivateTalent(id);
}

void TalentDataManager::ActivateTalent(int id) {
  AddUnique(SwitchedOn(), id);
  Queue();
  ClearData();
}

void TalentDataManager::UnactivatedTalent(int id) {
  std::erase(SwitchedOn(), id);
  Queue();
  ClearData();
}

void TalentDataManager::ClearData() { RunLocal<TalentCache>().clear(); }

void TalentDataManager::AddLastRetainFate(const std::vector<int>& idList) {
  for (const int id : idList) AddLastRetainFate(id);
}

void TalentDataManager::Init() {
  for (const int id : SwitchedOn()) {
    if (const auto* talent = FindSavedRow<m_fate_Info>(id)) {
      Log::Guard("天赋参数有误:", [&] { AddEffect(*talent); });
    }
  }
}

void TalentDataManager::Append(std::vector<int>& list, const std::vector<int>& ids) {
  list.insert(list.end(), ids.begin(), ids.end());
  Queue();
}

}  // namespace qingya
