/*
 * Measures each achievement row against the history, NPC and reward records and pays its soul
 * crystals once. `GetTaskInfo` does the measuring, `IsClaimable` adds the test for an earlier
 * claim, and both ways of claiming rest on it.
 */
#include "meta/Achievements.h"

#include "data/records/HistoryData.h"
#include "data/records/PlayerRecords.h"
#include "data/records/RewardRecords.h"
#include "data/tables/MetaRows.h"
#include "data/tables/StaticData.h"
#include "life/GameItemManager.h"
#include "meta/RedPointManager.h"

namespace qingya {
namespace {

/// The `TaskType` of a row.
enum class Goal { Realm, Kills, FullSet, Age, Attribute, LevelReached, Favour };

// Keeps the measured value beside the verdict: 3 against a target of 5 gives {3, false}.
TaskInfo AtLeast(int value, int target) { return {value, value >= target}; }

void Pay(int soulCrystals) {
  GameItemManager::AddGameItem(AwardSourceType::Achievement, GameItemManager::Atma(soulCrystals), true);
}

void UpdateDot(int level) {
  RedPointManager::UpdateRedPointEvent(RedPointManager::OfAchievementLevel(level));
}

}  // namespace

std::vector<const m_achieve_Info*> Achievements::OfLevel(int level) {
  return StaticData::GetInfoListWhere<m_achieve_Info>([=](const auto& row) { return row.Level == level; });
}

TaskInfo Achievements::GetTaskInfo(const m_achieve_Info& row) {
  using History = HistoryDataManager;
  const int first = row.TaskParam0;
  const int second = row.TaskParam1;
  // What the parameters mean depends on the goal: some have the target in `first`, others use
  // `first` to say what is measured and have the target in `second`. `Favour` turns this round,
  // with the NPC in `second`. A `TaskType` outside the enum falls through to 0 and unfinished, so
  // it cannot be claimed.
  switch (static_cast<Goal>(row.TaskType)) {
    case Goal::Realm: return AtLeast(History::Data().maxRoleLevel, first);
    case Goal::Kills: return AtLeast(History::GetKillCount(first), second);
    case Goal::FullSet:
      // A yes or no, measured as 1 or 0 against a target of 1.
      return AtLeast(History::GetIsEquipOnce(first, second, static_cast<GameItemType>(row.TaskParam2)), 1);
    case Goal::Age: return AtLeast(History::Data().maxAge, first);
    case Goal::Attribute: return AtLeast(History::GetMaxProperty(static_cast<PropertyType>(first)), second);
    case Goal::LevelReached: return AtLeast(History::GetUpgradeCount(first), second);
    case Goal::Favour: return AtLeast(NpcDataManager::GetNpcFeelLevel(second), first);
  }
  return {};
}

bool Achievements::IsClaimable(const m_achieve_Info& row) {
  return !HistoryTaskDataManager::IsGet(row.ID) && GetTaskInfo(row).isFinish;
}

void Achievements::Claim(const m_achieve_Info& row) {
  if (!IsClaimable(row)) return;
  Pay(row.Number);
  HistoryTaskDataManager::ReceiveTask(row.ID);
  UpdateDot(row.Level);
}

bool Achievements::ClaimAll() {
  int total = 0;
  // The list is complete before the loop starts, so marking rows as received does not disturb the
  // selection.
  for (const m_achieve_Info* row : StaticData::GetInfoListWhere<m_achieve_Info>(IsClaimable)) {
    total += row->Number;
    HistoryTaskDataManager::ReceiveTask(row->ID);
  }
  if (total <= 0) return false;
  Pay(total);
  // The claimed rows may belong to different levels, so the dots of levels 0 to 9 are all updated.
  for (int level = 0; level < kLevels; ++level) UpdateDot(level);
  return true;
}

}  // namespace qingya
