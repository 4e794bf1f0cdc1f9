#pragma once

#include "data/records/BattleInfo.h"
#include "data/records/SpiritRootData.h"

// The arithmetic of one blow.

namespace qingya {

/// The special effect of one attack.
struct BattlerAffixData {
  BattleAffixType type = BattleAffixType::Null;
  float effectValue = 0;  ///< The turns of a stun.
};

/// What an attacker hands to its target.
struct DamageValue {
  int damage = 0;  ///< The attacker's attack.
  BattlerAffixData effect = {};
  float restrain = 0;
  float critDamage = 1;
  float damageAddition = 1;
};

/// The fates and talents that count in a blow are the player's, and differ with the side it is on.
enum class Side { Player, Enemy };

/// A draw from 0 to 1, both included.
float RollChance();

/// Tries crit, dodge, stun, counter and combo in that order, with one draw each until one succeeds.
BattlerAffixData JudgeBattleEffect(const BattleInfo& self, const BattleInfo& target);

/// The share that the five elements add to a blow, or take from it.
float GetRestrain(const SpiritRootData& attackData, const SpiritRootData& targetData, Side attacker);

/// The damage of a blow that was not dodged, before resistance and shield; never negative.
int GetFinalDamage(const DamageValue& blow, const BattleInfo& targetStats, Side target);

}  // namespace qingya
