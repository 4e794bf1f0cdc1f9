#pragma once

#include <string>
#include <vector>

#include "battle/BattleRole.h"
#include "data/records/FateData.h"
#include "support/GameTest.h"

namespace qingya {

/// Two fighters on the battle screen whose turns the test deals out itself. Left alone, each has 1000 hit
/// points and deals 100 a blow.
class ArenaTest : public GameTest {
 protected:
  ArenaTest();

  // Before `Enter`. Parameters are written as in a sheet: "0.5,2".
  static void GiveSkill(int effectType, SkillTriggerType trigger, const std::string& params);
  static void GiveRoleSkill(int effectType, const std::string& params);
  static void GiveFate(FateEffectType type, float value);

  /// Puts new fighters on a new screen.
  void Enter();
  /// A whole attack.
  void Attack(BattleRole& attacker, BattlerAffixData effect = {});
  void UseRoleSkill();
  static void Broadcast(SkillTriggerType type, const BattleRole& role);
  static void EndBouts(int count);

  FighterData heroData;
  FighterData foeData;
  Ref<BattleRole> hero, foe;
};

}  // namespace qingya
