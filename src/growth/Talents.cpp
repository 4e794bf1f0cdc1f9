/*
 * Reads the rows of the `m_fate` sheet as tracks and sells them. A row's track comes from its
 * `Type` column, while being bought and being switched on are looked up by ID in two separate
 * lists of the talent records.
 */
#include "growth/Talents.h"

#include <fmt/format.h>

#include "data/records/PlayerRecords.h"
#include "data/records/TalentData.h"
#include "data/tables/GrowthRows.h"
#include "data/tables/StaticData.h"
#include "platform/SDKManager.h"

namespace qingya::Talents {
namespace {

TalentType TrackOf(const m_fate_Info& talent) { return static_cast<TalentType>(talent.Type); }

const char* AnalyticsName(TalentType type) {
  switch (type) {
    case TalentType::Level: return "class";
    case TalentType::Battle: return "battle";
    // Rinne lands here, as would a `Type` outside the enum.
    default: return "turn";
  }
}

}  // namespace

std::vector<const m_fate_Info*> Track(TalentType type) {
  return StaticData::GetInfoListWhere<m_fate_Info>(
      [type](const m_fate_Info& talent) { return TrackOf(talent) == type; });
}

const m_fate_Info* NextToBuy(TalentType type) {
  return StaticData::GetInfoWhere<m_fate_Info>(
      [type](const m_fate_Info& talent) { return TrackOf(talent) == type && !IsBought(talent); });
}

bool IsBought(const m_fate_Info& talent) { return Contains(TalentDataManager::Data().talentList, talent.ID); }

bool IsSwitchedOn(const m_fate_Info& talent) {
  return Contains(TalentDataManager::UseTalentList(), talent.ID);
}

// Neither the order of the track nor earlier ownership is checked here, so the row should come
// from `NextToBuy`. Payment comes first, and a refusal leaves before anything is unlocked or
// reported.
bool Buy(const m_fate_Info& talent) {
  if (!PlayerDataManager::UseAtma(talent.Money)) return false;
  TalentDataManager::UnLock(talent.ID);
  SDKManager::TrackOnce("lv", fmt::format("fate_{}_{}", AnalyticsName(TrackOf(talent)), talent.ID));
  return true;
}

}  // namespace qingya::Talents
