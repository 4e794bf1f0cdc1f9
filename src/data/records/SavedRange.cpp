#include "data/records/SavedRange.h"

#include <algorithm>

#include "data/records/GameData.h"
#include "data/tables/GrowthRows.h"
#include "data/tables/StaticData.h"
#include "data/tables/StoryRows.h"

namespace qingya {

int SavedRange::TopLevel() {
  const auto levels = StaticData::GetInfoList<role_attribute_Info>();
  return levels.empty() ? kFarBound : static_cast<int>(levels.size());
}

int SavedRange::TopRealm() { return (TopLevel() - 1) / GameData::kLevelsPerRealm + 1; }

int SavedRange::LastAge() {
  const auto brackets = StaticData::GetInfoList<main_Info>();
  if (brackets.empty()) return kFarBound;
  const auto last = std::ranges::max(brackets, {}, &main_Info::UpperLimit);
  return std::clamp(last->UpperLimit, 0, kFarBound);
}

}  // namespace qingya
