/*
 * Keeps the claim marks and counters for realm awards, the rebirth track and daily sign-in.
 * Changes go into the loaded record and are queued for saving, and those that can alter a red dot
 * also call the `updateRedPoint` hook. A time stamp of 0 means that the event has never happened.
 * The KeepInRange methods bring loaded numbers back within limits before the rest relies on them.
 */
#include "data/records/RewardRecords.h"

#include "data/records/RecordHooks.h"
#include "data/records/SavedRange.h"
#include "framework/TimeUtil.h"

namespace qingya {
namespace {

constexpr int kFirstAwardedRealm = 2;
constexpr int kVipSeconds = 24 * 60 * 60;

}  // namespace

void LifeDataManager::SetMaxRoleLevel(int level) {
  if (Raise(&LifeData::maxRoleLevel, level)) RecordHooks::Instance().updateRedPoint(RedPointType::Lift);
}

bool LifeDataManager::GetIsGet() {
  // With a best realm of 4 and realms 2 and 3 claimed, the loop stops at 4 and returns true. With
  // a best realm of 1 it never runs, so nothing is waiting.
  for (int realm = kFirstAwardedRealm; realm <= Data().maxRoleLevel; ++realm) {
    if (!GetIsGet(realm)) return true;
  }
  return false;
}

void LifeDataManager::GetAward(int level) {
  if (AddToSet(&LifeData::getList, level)) RecordHooks::Instance().updateRedPoint(RedPointType::Lift);
}

void RinneDataManager::AddPlayCount() {
  Add(&RineeData::playCount, 1);
  if (Data().openTime == 0) UpdateOpenTime();
}

void RinneDataManager::AddVIPProgress() {
  Add(&RineeData::vipProgress, 1);
  // The third video brings the count to `kVideosForVip` and stamps the opening time; a further
  // call while the count is still that high stamps it anew.
  if (IsVip()) OpenVip();
}

bool RinneDataManager::UpdateVip() {
  // The zero check comes first, so a tier that was never opened is not measured from 1970. Exactly
  // 86,400 seconds still counts as open.
  return Data().lastVipTime != 0 && SecondsSince(&RineeData::lastVipTime) <= kVipSeconds;
}

void RinneDataManager::SetAward(int rinne, bool isVip) {
  // The maps are written directly, so the save has to be queued by hand below.
  Data().awardData[rinne] = true;
  if (isVip) Data().vipAwardData[rinne] = true;
  Queue();
}

bool SignDataManager::IsGet() { return Data().lastSignTime == 0 || TimeUtil::IsPassDay(Data().lastSignTime); }

void SignDataManager::AddSignDay() {
  Add(&SignData::signDay, 1);
  Stamp(&SignData::lastSignTime);
  RecordHooks::Instance().updateRedPoint(RedPointType::Sign);
}

void LifeData::KeepInRange() {
  // Without the upper bound, GetIsGet could report awards for realms that the game does not have.
  SavedRange("LifeData").Keep("maxRoleLevel", maxRoleLevel, 0, SavedRange::TopRealm());
}

void RineeData::KeepInRange() {
  const SavedRange range("RineeData");
  range.AtLeast("playCount", playCount, 0);
  range.KeepStamp("openTime", openTime);
  range.KeepStamp("lastVipTime", lastVipTime);
  range.AtLeast("vipProgress", vipProgress, 0);
  range.AtLeast("resetProgress", resetProgress, 0);
}

void SignData::KeepInRange() {
  const SavedRange range("SignData");
  range.KeepStamp("lastSignTime", lastSignTime);
  range.AtLeast("signDay", signDay, 0);
}

}  // namespace qingya
