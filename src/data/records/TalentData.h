#pragma once

#include <optional>
#include <vector>

#include "data/records/DataManagerBase.h"
#include "data/records/SavedFields.h"

namespace qingya {

/// What a talent can change. The numbers are those of the `m_fate` sheet's `EffectType` column.
enum class TalentEffectType {
  Null,
  RinneRebirth,
  RoleSkillProbability1,
  RoleSkillProbability2,
  RoleSkillProbability3,
  RoleSkillProbability4,
  RoleSkillProbability5,
  RoleSkillProbability6,
  RoleSkillProbability7,
  FateProbability,
  LookProbability = 10,
  SpiritRootProbability,
  DieLockFate,
  UnlockNewFate,
  LockFate,
  UnlockLook,
  Damage,
  DamageResistanc,
  SecondKill,
  RecoverHP,
  Immortal = 20,
  CritDamage,
  ExtraStun,
  ExtraDamage,
  ExtraAemophagia,
  DodgeUpgradeDamage,
  BeatbackUpgradeDamage,
  HP,
  Attack,
  Defense,
  Speed = 30,
  InitialStrength,
  InitialWisdom,
  InitialAgility,
  InitialPhysique,
};

/// One effect, combined over the talents that are switched on.
struct TalentEffectValue {
  TalentEffectType type = TalentEffectType::Null;
  float effectValue1 = 0;
  float effectValue2 = 0;
  float effectValue3 = 0;
  float effectValue4 = 0;
};

/// What the player has bought and unlocked for all lives to come.
struct TalentData {
  std::vector<int> talentList;                    ///< Bought `m_fate` rows, in the order bought.
  std::vector<int> unlockList;                    ///< Fates unlocked for character creation,
  std::vector<int> unlockLooksList;               ///< and looks,
  std::vector<int> unlockCharacterList;           ///< and natures.
  std::vector<int> lastRetainFate;                ///< Fates of the last life that are offered again.
  std::optional<std::vector<int>> useTalentList;  ///< Read it through `TalentDataManager::UseTalentList`.

  SAVED_RECORD(TalentData, talentList, unlockList, unlockLooksList, unlockCharacterList, lastRetainFate,
               useTalentList)
};

/// Keeps the talents, and answers for their combined effects from a cache that is built on demand.
class TalentDataManager : public DataManagerBase<TalentData> {
 public:
  /// Nothing when no switched-on talent has the effect.
  static std::optional<TalentEffectValue> GetTalentEffectValue(TalentEffectType type);
  /// The first value alone; 0 when no switched-on talent has the effect.
  static float GetValue(TalentEffectType type);

  /// The switched-on talents. A record that does not say has every bought talent on.
  static const std::vector<int>& UseTalentList();
  /// Adds a talent, switched on. Taking its price is up to the caller.
  static void UnLock(int id);
  static void ActivateTalent(int id);
  static void UnactivatedTalent(int id);
  /// Empties the cache, so that the next question rebuilds it.
  static void ClearData();

  static void UnlockFate(const std::vector<int>& idList) { Append(Data().unlockList, idList); }
  static void UnlockLooks(const std::vector<int>& idList) { Append(Data().unlockLooksList, idList); }
  static void UnlockCharacter(const std::vector<int>& idList) { Append(Data().unlockCharacterList, idList); }

  static void AddLastRetainFate(int id) { AddToSet(&TalentData::lastRetainFate, id); }
  static void AddLastRetainFate(const std::vector<int>& idList);
  static void CleanRetainFate() { Set(&TalentData::lastRetainFate, {}); }

 private:
  static void Init();
  static void Append(std::vector<int>& list, const std::vector<int>& ids);
};

}  // namespace qingya
