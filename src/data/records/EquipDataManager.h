#pragma once

#include <string>

#include "data/records/BattleInfo.h"
#include "data/records/GameItemData.h"
#include "data/tables/ItemRows.h"
#include "engine/system/Color.h"

namespace qingya {

/// The base stats of a piece of equipment at one quality.
using EquipInfo = EquipStatCells;

/// Reads what equipment is worth from its sheets. `level` is the quality, 1 to 6; any other gives zeros.
class EquipDataManager {
 public:
  static Color GetEquipQualityColor(int level);
  static EquipInfo GetEquipInfo(const equip_Info& info, int level) { return info.StatsAt(level); }
  /// In fairy stones. An unknown quality costs what the lowest does.
  static int GetEquipPrice(const equip_Info& info, int level);

  /// What each affix would be worth, given the `AffixGj` and `AffixKx` of an `equip` row.
  static EquipAffixValue GetAttackAffixEffectValue(int quality, int attackId, int defenseId);
  /// The same with the attack rates of secret realms.
  static EquipAffixValue GetAttackAffixMiJingEffectValue(int quality, int attackId, int defenseId);
  /// The value of the affix at `index` of a piece. The third, which only secret realms give, has their rates.
  static float GetAttackAffixEffectValue(BattleAffixType type, int quality, int attackId, int defenseId,
                                         int index);

  /// Both are empty for a type without a row.
  static std::string ToAffixName(BattleAffixType type);
  static std::string ToAffixDes(BattleAffixType type);
};

}  // namespace qingya
