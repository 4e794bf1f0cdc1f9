/*
 * Turns the best age of all lives into an `m_fate` row, and that row's text parameters into a
 * `HeadStart`.
 */
#include "growth/TimeTravel.h"

#include "data/records/HistoryData.h"
#include "data/tables/GrowthRows.h"
#include "data/tables/StaticData.h"
#include "engine/system/Log.h"
#include "framework/StringExtension.h"

namespace qingya::TimeTravel {
namespace {

struct Bracket {
  int lastHalfAge;
  int talentId;
};

// The first bracket that fits wins, so the ages must stay in ascending order.
constexpr Bracket kBrackets[] = {{19, 2}, {30, 4}, {50, 6}, {68, 8}, {100, 10}};
constexpr int kFarthestTalentId = 13;

}  // namespace

int GetTargetID() {
  // Integer division: a best age of 39 gives 19 and row 2, while 40 gives 20 and row 4. Row 13
  // starts at 202.
  const int halfAge = HistoryDataManager::Data().maxAge / 2;
  for (const Bracket& bracket : kBrackets) {
    if (halfAge <= bracket.lastHalfAge) return bracket.talentId;
  }
  return kFarthestTalentId;
}

std::optional<HeadStart> GetOffer() {
  using StringExtension::ParseInt;
  if (const auto* row = StaticData::GetInfo<m_fate_Info>(GetTargetID())) {
    const auto age = ParseInt(row->EffectParam0), level = ParseInt(row->EffectParam1);
    const auto quality = ParseInt(row->EffectParam2), bonus = ParseInt(row->EffectParam3);
    if (age && level && quality && bonus) return HeadStart{*age, *level, *quality, *bonus};
  }
  Log::Info("m_fate row {} cannot serve as a time travel offer", GetTargetID());
  return std::nullopt;
}

}  // namespace qingya::TimeTravel
