/*
 * Keeps the list of fates and sums their effects by type into a cache that is not saved. A
 * question finds the cache filled or has Init build it from the list and the fate sheet. Each
 * change of the list must therefore clear or rebuild the cache, or answers would still follow the
 * old fates.
 */
#include "data/records/FateData.h"

#include <algorithm>
#include <map>
#include <string>

#include "data/records/SavedRow.h"
#include "data/tables/GrowthRows.h"
#include "engine/system/Log.h"
#include "framework/DictionaryExtension.h"
#include "framework/FloatExtension.h"
#include "framework/StringExtension.h"

namespace qingya {
namespace {

using FateCache = std::map<FateEffectType, FateEffectValue>;

/// `parameter` is "a" or "a:b".
void AddEffect(FateEffectType type, const std::string& parameter) {
  FateEffectValue& effect = RunLocal<FateCache>()[type];
  effect.type = type;
  // "0.1:5" adds 0.1 to the first value and 5 to the second. Without a colon the whole text goes
  // to the first value and the second stays as it is.
  const std::size_t colon = parameter.find(':');
  effect.effectValue1 += StringExtension::ToFloat(parameter.substr(0, colon));
  if (colon != std::string::npos)
    effect.effectValue2 += StringExtension::ToFloat(parameter.substr(colon + 1));
}

}  // namespace

FateEffectValue FateDataManager::GetFateEffectValue(FateEffectType type) {
  if (RunLocal<FateCache>().empty()) Init();
  return DictionaryExtension::TryGet(RunLocal<FateCache>(), type);
}

int FateDataManager::Scale(FateEffectType type, int amount) {
  // An effect of 0.2 turns 50 into 60, and one of -0.5 turns it into 25.
  return FloatExtension::ToInt32((1 + GetValue(type)) * amount);
}

void FateDataManager::SetFateID(std::vector<int> list) {
  Set(&FateData::fateList, std::move(list));
  ClearData();
}

void FateDataManager::AddFateID(int id) {
  const auto* fate = StaticData::GetInfo<fate_Info>(id);
  if (!fate) {
    Log::Info("添加气运失败");
    return;
  }
  // The row was checked first, so an unknown id never enters the list.
  if (!AddToSet(&FateData::fateList, id)) return;
  Init();
  Log::Info("添加气运{}成功", fate->Name);
}

void FateDataManager::Init() {
  ClearData();
  for (const int id : Data().fateList) {
    const auto* fate = FindSavedRow<fate_Info>(id);
    if (!fate) continue;
    const TextList parameters = fate->Params();
    // Types and parameters are paired by position, and the shorter list sets the end: three types
    // with two parameters give two effects.
    for (std::size_t i = 0; i < std::min(fate->EffectType.size(), parameters.size()); ++i) {
      const auto type = static_cast<FateEffectType>(fate->EffectType[i]);
      Log::Guard("气运参数有误:", [&] { AddEffect(type, parameters[i]); });
    }
  }
}

void FateDataManager::ClearData() { RunLocal<FateCache>().clear(); }

}  // namespace qingya
