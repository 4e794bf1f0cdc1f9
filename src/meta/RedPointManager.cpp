/*
 * Answers whether a red dot should show and passes the answer to the dots registered for that
 * type. The state is worked out from the saved records at each call and not cached, so whoever
 * changes a record must call UpdateRedPointEvent.
 */
#include "meta/RedPointManager.h"

#include "data/records/ExperienceData.h"
#include "data/records/RewardRecords.h"
#include "life/screens/RedPointItem.h"
#include "meta/Achievements.h"

namespace qingya {

void RedPointManager::Register(RedPointType type, RedPointItem& item) {
  // Registering twice keeps one entry, so a single cancel is enough. The dot's state is not set
  // here.
  AddUnique(Instance().eventDic[type], Ref(item));
}

void RedPointManager::CancelRegister(RedPointType type, RedPointItem& item) {
  std::erase(Instance().eventDic[type], Ref(item));
}

bool RedPointManager::GetIsShow(RedPointType type) {
  if (type == RedPointType::Sign) return SignDataManager::IsGet();
  if (type == RedPointType::Experience) return ExperienceDataManager::IsChallenge();
  if (type == RedPointType::Lift) return LifeDataManager::GetIsGet();
  for (int level = 0; level < Achievements::kLevels; ++level) {
    // The general type covers every level and stops at the first claimable one; a tab's type
    // matches its own level alone. Any other type falls through to false.
    const bool isCovered = type == RedPointType::Achievement || type == OfAchievementLevel(level);
    if (isCovered && IsFinishAchievement(level)) return true;
  }
  return false;
}

void RedPointManager::UpdateRedPointEvent(RedPointType type) {
  const std::vector<Ref<RedPointItem>>& dots = Instance().eventDic[type];
  if (dots.empty()) return;
  const bool isShow = GetIsShow(type);
  for (const Ref<RedPointItem>& dot : dots) dot->UpdateState(isShow);
}

RedPointType RedPointManager::OfAchievementLevel(int level) {
  // Needs the ten tab types to follow one another in the enum, in level order: level 3 is three
  // past `Achievement_Synthesis`.
  return static_cast<RedPointType>(static_cast<int>(RedPointType::Achievement_Synthesis) + level);
}

bool RedPointManager::IsFinishAchievement(int level) {
  return std::ranges::any_of(Achievements::OfLevel(level),
                             [](const m_achieve_Info* row) { return Achievements::IsClaimable(*row); });
}

}  // namespace qingya
