#pragma once

#include <vector>

#include "data/records/DataManagerBase.h"
#include "data/records/SavedFields.h"

namespace qingya {

/// What a fate can change. The numbers are those of the `fate` sheet's `EffectType` column.
enum class FateEffectType {
  InitialStrength,
  InitialWisdom,
  InitialAgility,
  InitialPhysique,
  Jin,
  Mu,
  Shui,
  Huo,
  Tu,
  ExpGainSpeed,
  MoodUpSpeed = 10,
  MoodDownSpeed,
  EndYearFairyGain,
  InitialFairy,
  HurtAddition,
  Speed,
  Crit,
  ShopPrice,
  Level5EquipProb,
  Strength,
  Agility = 20,
  Physique,
  Wisdom,
  Sell,
  BattleGainFairyGain,
  DamageBonus,
  LowBattleDamageBonus,
  TallBattleDamageBonus,
  Seckill,
  BoxLv456Prob,
  CritDamage = 30,
  BoxExp,
  PropertyRequire,
  PropertyUp,
  PropertyAbatementFairy,
  EndYearRandomPhysique,
  TakeMedicineEffect,
  JinDamage,
  MuDamage,
  ShuiDamage,
  HuoDamage = 40,
  TuDamage,
  JinDefense,
  MuDefense,
  ShuiDefense,
  HuoDefense,
  TuDefense,
  Skip,
  WeaponProperty,
  WeaponSpecialProperty,
  PropertyDamage = 50,
  PropertyDefense,
  YearlyFairyGain,
  EverytimeDeductHp,
  Level6AllEquip,
  AllGainFairy,
  GainProperty,
  GainEquipLv123Probability,
  GainEquipLv456Probability,
  HP,
  Defense = 60,
  Attack,
  Stun,
  Combo,
  Suck,
  Dodge,
  BeatBack,
};

/// The sum of one effect over the life's fates. The rule that reads it decides what the values mean.
struct FateEffectValue {
  FateEffectType type = FateEffectType::InitialStrength;
  float effectValue1 = 0;
  float effectValue2 = 0;
};

/// The fates of the current life.
struct FateData {
  std::vector<int> fateList;  ///< `fate` rows, in the order received.

  SAVED_RECORD(FateData, fateList)
};

/// Keeps the life's fates, and answers for their summed effects from a cache that is built on demand.
class FateDataManager : public DataManagerBase<FateData> {
 public:
  /// All zero for an effect that no fate has.
  static FateEffectValue GetFateEffectValue(FateEffectType type);
  /// The first value alone, which is all that most effects have.
  static float GetValue(FateEffectType type) { return GetFateEffectValue(type).effectValue1; }
  /// `amount` times (1 + the effect), rounded.
  static int Scale(FateEffectType type, int amount);

  static void SetFateID(std::vector<int> list);
  /// Nothing happens for a fate that is already owned or has no row.
  static void AddFateID(int id);

  /// Rebuilds the cache from the list.
  static void Init();
  /// Empties the cache, so that the next question rebuilds it.
  static void ClearData();
};

}  // namespace qingya
