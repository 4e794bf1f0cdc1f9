#pragma once

#include <cstdint>
#include <vector>

#include "data/records/DataManagerBase.h"
#include "data/records/GameItemData.h"
#include "data/records/OrderedMap.h"
#include "data/records/SavedFields.h"
#include "framework/DictionaryExtension.h"

namespace qingya {

/// Names one of the lifetime maxima. `Fighting` is the battle power.
enum class PropertyType { Power = 1, Agility, Intelligence, Physique, Fighting };

/// Statistics over all lives, which the achievements are measured against.
struct HistoryData {
  int playCount = 0;  ///< Lives ended.

  // The best that a life has ended with.
  int maxRoleLevel = 0;  ///< A realm.
  int maxAge = 0;
  int maxBattle = 0;
  int maxPower = 0;
  int maxAgility = 0;
  int maxIntelligence = 0;
  int maxPhysique = 0;

  OrderedMap<int, int> killCount;                   ///< By the monster's stage.
  OrderedMap<int, std::vector<int>> equipMaxLevel;  ///< By realm, the qualities of which a full set was worn.
  OrderedMap<int, std::vector<int>> skillMaxLevel;  ///< The same for skills.
  OrderedMap<int, int> upgradeCount;                ///< How often each role level was reached.
  std::vector<int> deathIdList;                     ///< Epitaphs already shown.
  int showVideoCount = 0;
  std::int64_t lastDay = 0;              ///< The last launch.
  std::int64_t lastSoulDay = 0;          ///< The last claim of the daily soul crystals.
  OrderedMap<int, int> experienceCount;  ///< Entries into each secret realm.

  /// Brings numbers of an edited or damaged save into the game's ranges; run after loading.
  void KeepInRange();

  SAVED_RECORD(HistoryData, playCount, maxRoleLevel, maxAge, maxBattle, maxPower, maxAgility, maxIntelligence,
               maxPhysique, killCount, equipMaxLevel, skillMaxLevel, upgradeCount, deathIdList,
               showVideoCount, lastDay, lastSoulDay, experienceCount)
};

class HistoryDataManager : public DataManagerBase<HistoryData> {
 public:
  /// Counts a death, on the rebirth track too.
  static void AddPlayCount();

  // A maximum only rises.
  static void SetMaxAge(int age) { Raise(&HistoryData::maxAge, age); }
  static void SetMaxRoleLevel(int level) { Raise(&HistoryData::maxRoleLevel, level); }
  static void SetBattle(int battle) { Raise(&HistoryData::maxBattle, battle); }
  static void SetMaxProperty(PropertyType type, int value);
  static int GetMaxProperty(PropertyType type);

  static void AddKillCount(int level, int value) { Add(&HistoryData::killCount, level, value); }
  static int GetKillCount(int level) { return DictionaryExtension::TryGet(Data().killCount, level); }
  static void AddUpgradCount(int level, int value) { Add(&HistoryData::upgradeCount, level, value); }
  static int GetUpgradeCount(int level) { return DictionaryExtension::TryGet(Data().upgradeCount, level); }
  static void AddExperienceCount(int id) { Add(&HistoryData::experienceCount, id, 1); }
  static int GetExperienceCount(int id) { return DictionaryExtension::TryGet(Data().experienceCount, id); }
  static void AddVideoCount() { Add(&HistoryData::showVideoCount, 1); }

  // Full sets of one quality; `level` is the realm in which they were worn.
  static void EquipOnceEquip(int level, int quality);
  static void EquipOnceSkill(int level, int quality);
  static bool GetIsEquipOnce(int level, int quality, GameItemType type);

  static void AddDeathID(int id) { AddToSet(&HistoryData::deathIdList, id); }
  static void CleanDeathID() { Set(&HistoryData::deathIdList, {}); }

  static void SaveLastDay() { Stamp(&HistoryData::lastDay); }
  /// This is the first launch, or the last one was on another local date.
  static bool IsDifferentDay();
  static void SaveGetSoulDay() { Stamp(&HistoryData::lastSoulDay); }
};

}  // namespace qingya
