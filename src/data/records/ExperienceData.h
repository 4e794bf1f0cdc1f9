#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/records/DataManagerBase.h"
#include "data/records/GameItemData.h"
#include "data/records/OrderedMap.h"
#include "data/records/SavedFields.h"
#include "framework/DictionaryExtension.h"

namespace qingya {

/// This life's way into the secret realms.
struct ExperienceData {
  int count = 0;               ///< Free challenges, 0 or 1.
  std::int64_t time = 0;       ///< When the last run was left.
  std::vector<int> levelList;  ///< Role levels at which the story has offered a secret realm.

  /// Brings numbers of an edited or damaged save into the game's ranges; run after loading.
  void KeepInRange();

  SAVED_RECORD(ExperienceData, count, time, levelList)
};

class ExperienceDataManager : public DataManagerBase<ExperienceData> {
 public:
  /// How long after leaving a run the free challenge returns.
  static constexpr int kCooldownSeconds = 600;

  static bool IsChallenge() { return Data().count > 0; }
  /// Spends the free challenge; false when there is none.
  static bool UseCount();
  static void SetCount(int count);
  static void SaveExitTime() { Stamp(&ExperienceData::time); }
  /// Gives the free challenge back once the cooldown is over.
  static void UpdateCount();
  static void AddLevel(int level);
};

/// What an adventure in a secret realm can raise for the rest of the run.
enum class ExperienceBuff {
  Null,
  Power,
  Physique,
  Wisdom,
  Agility,
  Crit,
  Stun,
  Combo,
  Suck,
  Dodge,
  FightBack,
  CritDefense,
  StunDefense,
  ComboDefense,
  SuckDefense,
  DodgeDefense,
  FightBackDefense,
  MaxHp,
  Attack,
  Defense,
  Speed,
  AttackHarmAddation,
  HarmDefense,
  Count,
};

/// What a blessing can raise. Up to `HarmDefense`, the numbers are those of `ExperienceBuff`.
enum class ExperienceBlessEffectType {
  Null,
  Power,
  Physique,
  Wisdom,
  Agility,
  Crit,
  Stun,
  Combo,
  Suck,
  Dodge,
  FightBack,
  CritDefense,
  StunDefense,
  ComboDefense,
  SuckDefense,
  DodgeDefense,
  FightBackDefense,
  MaxHp,
  Attack,
  Defense,
  Speed,
  AttackHarmAddation,
  HarmDefense,
  FairyStone,
};

/// One run through a secret realm.
struct ExperienceGameData {
  int id = 0;     ///< An `experience` row; 0 when there is no run.
  int maxHp = 0;  ///< At entry, before buffs and blessings: see `GetMaxHp`.
  int hp = 0;
  int mapId = 0;  ///< An `experience_dt` row.
  std::string nowDramaID;
  GameItemList gameItems;  ///< The loot, handed to the knapsack when the run is left.
  OrderedMap<ExperienceBuff, float> buffDic;
  int exitRecover = 0;   ///< Restorations taken at exit nodes.
  int recoverCount = 0;  ///< Revives taken after a lost battle.
  GameItemList blessList;
  std::vector<int> skillList;  ///< `skill_mj` rows.
  std::string skillTypeID;     ///< The chosen `faction_mj` row; empty before the choice.
  int blessTypeCount = 0;      ///< Blessings of that faction since the last realm skill.

  /// Run after loading. False when there was none.
  bool DropEmptyEntries();
  void KeepInRange();

  SAVED_RECORD(ExperienceGameData, id, maxHp, hp, mapId, nowDramaID, gameItems, buffDic, exitRecover,
               recoverCount, blessList, skillList, skillTypeID, blessTypeCount)
};

class ExperienceGameDataManager : public DataManagerBase<ExperienceGameData> {
 public:
  /// Forgets a run that was never left, whose skills would otherwise follow the character into later battles.
  /// Called at start-up, with the life reset, and before a new run.
  static void ResetLeftoverRun();

  static void SetID(int id) { Set(&ExperienceGameData::id, id); }
  static void SetMapID(int id) { Set(&ExperienceGameData::mapId, id); }
  static void SetNowDramaID(std::string id) { Set(&ExperienceGameData::nowDramaID, std::move(id)); }

  static void SetMaxHp(int maxHp) { Set(&ExperienceGameData::maxHp, maxHp); }
  /// With buffs and blessings. `SetHP` and `AddHp` keep the hit points between 0 and this.
  static int GetMaxHp();
  static void SetHP(int hp);
  static void AddHp(int hp);
  static void AddExitRecover() { Add(&ExperienceGameData::exitRecover, 1); }
  static void AddRecover() { Add(&ExperienceGameData::recoverCount, 1); }

  static float GetAdventureBuff(ExperienceBuff type) {
    return DictionaryExtension::TryGet(Data().buffDic, type);
  }
  /// A rise of the maximum hit points also heals by as much.
  static void AddBuff(ExperienceBuff type, float value);

  /// The sum over the run's blessings, from a cache that is built on demand.
  static float GetBlessEffect(ExperienceBlessEffectType type);
  static void AddBlessBuff(const GameItemPtr& itemData);
  static std::vector<int> GetBlessIdList();
  static void UpdateBlessEffect();
  /// Empties the blessing cache.
  static void Clean();
  static void CleanBlessCount() { Set(&ExperienceGameData::blessTypeCount, 0); }

  /// Chooses the faction.
  static void SetSkillType(std::string id) { Set(&ExperienceGameData::skillTypeID, std::move(id)); }
  static void AddSkill(int id);

  /// Adds to the loot, which has no size limit. Fairy stones merge; a prop that is already there rises by
  /// one.
  static void AddGameItemAward(const GameItemPtr& data);
};

}  // namespace qingya
