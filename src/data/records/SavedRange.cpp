/*
 * Works out the limits for saved numbers from the loaded tables. Each function reads its table
 * afresh on every call, so a limit asked for before loading is a wide fallback and a later call
 * gives the real one.
 */
#include "data/records/SavedRange.h"

#include <algorithm>

#include "data/records/GameData.h"
#include "data/tables/GrowthRows.h"
#include "data/tables/ItemRows.h"
#include "data/tables/StaticData.h"
#include "data/tables/StoryRows.h"

namespace qingya {

int SavedRange::TopLevel() {
  const auto levels = StaticData::GetInfoList<role_attribute_Info>();
  return levels.empty() ? kFarBound : static_cast<int>(levels.size());
}

// Rounds up, so a partly filled last realm counts: if a realm had 10 levels, 25 levels would give
// 24 / 10 + 1 = 3.
int SavedRange::TopRealm() { return (TopLevel() - 1) / GameData::kLevelsPerRealm + 1; }

int SavedRange::LastAge() {
  const auto brackets = StaticData::GetInfoList<main_Info>();
  if (brackets.empty()) return kFarBound;
  const auto last = std::ranges::max(brackets, {}, &main_Info::UpperLimit);
  return std::clamp(last->UpperLimit, 0, kFarBound);
}

int SavedRange::LowestQuality() {
  const auto qualities = StaticData::GetInfoList<EquipLevelInfo_Info>();
  if (qualities.empty()) return 1;
  return std::clamp(std::ranges::min(qualities, {}, &EquipLevelInfo_Info::ID)->ID, 1, kFarBound);
}

int SavedRange::TopQuality() {
  const auto qualities = StaticData::GetInfoList<EquipLevelInfo_Info>();
  if (qualities.empty()) return kFarBound;
  // LowestQuality is the lower limit here, so the two bounds can never cross.
  return std::clamp(std::ranges::max(qualities, {}, &EquipLevelInfo_Info::ID)->ID, LowestQuality(),
                    kFarBound);
}

}  // namespace qingya
