#pragma once

#include "data/records/GameItemData.h"

namespace qingya {

/// One value for each `BattleAffixType`: what the affixes of a piece are worth, or the rates of a fighter.
struct EquipAffixValue {
  float crit = 0;
  float stun = 0;
  float combo = 0;
  float suck = 0;
  float dodge = 0;
  float fightBack = 0;
  float critDefense = 0;
  float stunDefense = 0;
  float comboDefense = 0;
  float suckDefense = 0;
  float dodgeDefense = 0;
  float fightBackDefense = 0;

  /// The rate that `type` names; 0 is read, and nothing changes, for a type that names none.
  float GetRate(BattleAffixType type) const;
  void AddRate(BattleAffixType type, float amount);
};

/// The stats with which a fighter enters a battle: the twelve rates, and these.
struct BattleInfo : EquipAffixValue {
  int hp = 0;
  int defense = 0;
  int attack = 0;
  int speed = 0;
  float attackHarmAddation = 0;
  float harmDefense = 0;
};

/// The four attributes that battle stats are computed from.
struct RoleProperty {
  int power = 0;
  int physique = 0;
  int wisdom = 0;
  int agility = 0;
};

}  // namespace qingya
