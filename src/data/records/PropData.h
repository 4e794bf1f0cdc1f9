#pragma once

#include "data/records/DataManagerBase.h"
#include "data/records/OrderedMap.h"
#include "data/records/SavedFields.h"

namespace qingya {

/// The `Type` of a `prop` row. System props come from the draw shop and are carried into the next life.
enum class PropType { Common, Medicine, System };

/// The `EffectType` of a `prop` row.
enum class PropEffectType {
  Null,
  Help,
  Mood,
  Lv4EquipProbability,
  Lv5EquipProbability,
  Lv6EquipProbability,
  GainFairyStone,
  GainExp,
  Feeling,
  ShopDiscount,
  BattleDamage,
  Luck,
  Power,
  Physique,
  Wisdom,
  Agility,
};

/// Whether an effect runs down with the years or with its uses.
enum class PropEffectSustainType { Time, Count };

/// What a used prop leaves behind: its three parameters, and how long they last.
struct PropEffectValue {
  float effectValue1 = 0;
  float effectValue2 = 0;
  float effectValue3 = 0;
  PropEffectSustainType type = PropEffectSustainType::Time;
  int time = 0;   ///< Years left.
  int count = 0;  ///< Uses left.

  void AddEffectTimer(int years);
  void AddEffectCount(int uses);

  SAVED_FIELDS(effectValue1, effectValue2, effectValue3, type, time, count)
};

/// The prop effects that are active in this life, at most one of each type.
struct PropData {
  OrderedMap<PropEffectType, PropEffectValue> propEffectDic;

  SAVED_RECORD(PropData, propEffectDic)
};

/// Stores prop effects and runs them down. `PropManager` derives from it and adds what using a prop does.
class PropDataManager : public DataManagerBase<PropData> {
 public:
  /// Replaces an active effect of the same type.
  static void AddPropEffect(PropEffectType type, const PropEffectValue& propEffect);
  static void RemovePropEffect(PropEffectType type);
  /// All zero when the effect is not active. With `isPassCount`, reading it spends one use.
  static PropEffectValue GetPropEffect(PropEffectType type, bool isPassCount = false);

  /// A year passes for every effect that lasts years.
  static void PassTime();
  /// Spends one use of the effect, if it is active.
  static void PassCount(PropEffectType type);

 private:
  static void RunDown(PropEffectType type, int PropEffectValue::*counter);
};

std::string_view ToString(PropEffectType type);

}  // namespace qingya
