/*
 * Raises and looks up the statistics that outlast a life, and corrects them after loading.
 * Attribute maxima go through one mapping from PropertyType to a field, while worn sets are kept
 * as a list of qualities under each realm. Changes made directly on a map here have to be followed
 * by Queue, or they would not be noted for writing.
 */
#include "data/records/HistoryData.h"

#include <limits>
#include <utility>

#include "data/records/RewardRecords.h"
#include "data/records/SavedRange.h"
#include "framework/DictionaryExtension.h"
#include "framework/TimeUtil.h"

namespace qingya {
namespace {

// Gives the field itself rather than its value, so that the setter and the getter share one
// mapping. The enum starts at 1, so a stray 0 falls through to null, which both callers test
// before use.
int HistoryData::*MaximumOf(PropertyType type) {
  switch (type) {
    case PropertyType::Power: return &HistoryData::maxPower;
    case PropertyType::Agility: return &HistoryData::maxAgility;
    case PropertyType::Intelligence: return &HistoryData::maxIntelligence;
    case PropertyType::Physique: return &HistoryData::maxPhysique;
    case PropertyType::Fighting: return &HistoryData::maxBattle;
  }
  return nullptr;
}

}  // namespace

void HistoryDataManager::AddPlayCount() {
  Add(&HistoryData::playCount, 1);
  RinneDataManager::AddPlayCount();
}

void HistoryDataManager::SetMaxProperty(PropertyType type, int value) {
  if (const auto maximum = MaximumOf(type)) Raise(maximum, value);
}

int HistoryDataManager::GetMaxProperty(PropertyType type) {
  const auto maximum = MaximumOf(type);
  return maximum ? Data().*maximum : 0;
}

void HistoryDataManager::EquipOnceEquip(int level, int quality) {
  // Indexing creates the list of a realm at its first full set. A quality that is already listed
  // queues no write.
  if (AddUnique(Data().equipMaxLevel[level], quality)) Queue();
}

void HistoryDataManager::EquipOnceSkill(int level, int quality) {
  if (AddUnique(Data().skillMaxLevel[level], quality)) Queue();
}

bool HistoryDataManager::GetIsEquipOnce(int level, int quality, GameItemType type) {
  if (type == GameItemType::Equip)
    return Contains(DictionaryExtension::TryGet(Data().equipMaxLevel, level), quality);
  // Kinds other than equipment and skills answer false.
  return type == GameItemType::Skill &&
         Contains(DictionaryExtension::TryGet(Data().skillMaxLevel, level), quality);
}

bool HistoryDataManager::IsDifferentDay() {
  // A day of 0 means that no launch has been stamped, so it is tested before any dates are
  // compared.
  return Data().lastDay == 0 || TimeUtil::IsPassDay(Data().lastDay);
}

void HistoryData::KeepInRange() {
  const SavedRange range("HistoryData");
  range.AtLeast("playCount", playCount, 0);
  range.Keep("maxRoleLevel", maxRoleLevel, 0, SavedRange::TopRealm());
  range.Keep("maxAge", maxAge, 0, SavedRange::LastAge());
  for (const auto& [field, maximum] : {std::pair{"maxBattle", &maxBattle},
                                       {"maxPower", &maxPower},
                                       {"maxAgility", &maxAgility},
                                       {"maxIntelligence", &maxIntelligence},
                                       {"maxPhysique", &maxPhysique},
                                       {"showVideoCount", &showVideoCount}}) {
    range.AtLeast(field, *maximum, 0);
  }
  // The upper bound is the largest int, so negative counts alone lie outside the range.
  range.KeepEach("killCount", killCount, 0, std::numeric_limits<int>::max());
  range.KeepEach("upgradeCount", upgradeCount, 0, std::numeric_limits<int>::max());
  range.KeepEach("experienceCount", experienceCount, 0, std::numeric_limits<int>::max());
  range.KeepStamp("lastDay", lastDay);
  range.KeepStamp("lastSoulDay", lastSoulDay);
}

}  // namespace qingya
