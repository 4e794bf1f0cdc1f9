/*
 * Works out one blow in three steps: which special effect it has, how the five elements shift it,
 * and how much damage is left after defense. JudgeBattleEffect and GetRestrain supply values of
 * the kind that a DamageValue carries, and GetFinalDamage turns such a value into hit points.
 * Fates are looked up for the player alone, so the Side arguments decide which of them count.
 */
#include "battle/Damage.h"

#include "data/records/FateData.h"
#include "engine/system/Random.h"
#include "framework/FloatExtension.h"

namespace qingya {
namespace {

struct Element {
  SpiritRootType root;
  FateEffectType damageFate;
  FateEffectType defenseFate;
};

/// Each element overcomes the next, and the last the first.
constexpr Element kCycle[] = {
    {SpiritRootType::Jin, FateEffectType::JinDamage, FateEffectType::JinDefense},
    {SpiritRootType::Mu, FateEffectType::MuDamage, FateEffectType::MuDefense},
    {SpiritRootType::Tu, FateEffectType::TuDamage, FateEffectType::TuDefense},
    {SpiritRootType::Shui, FateEffectType::ShuiDamage, FateEffectType::ShuiDefense},
    {SpiritRootType::Huo, FateEffectType::HuoDamage, FateEffectType::HuoDefense},
};
constexpr int kElementCount = std::size(kCycle);

/// How a root moves the damage: by `percentPerPoint` for every point above `neutral`.
struct RootWeight {
  int neutral;
  float percentPerPoint;

  float Percent(int root) const { return (root - neutral) * percentPerPoint; }
};

constexpr RootWeight kOwnRoot{60, 0.2f};
// The target's root that the attacker's main element overcomes. At 60 it adds (60 - 50) * 0.2 = 2
// percent.
constexpr RootWeight kOvercomeRoot{50, 0.2f};
// The target's root that overcomes the attacker's main element, hence the negative weight: at 40
// it takes away 3 percent.
constexpr RootWeight kOvercomingRoot{30, -0.3f};

constexpr float kRolledStunTurns = 1;

}  // namespace

float RollChance() { return Random::Range(0.f, 1.f); }

BattlerAffixData JudgeBattleEffect(const BattleInfo& self, const BattleInfo& target) {
  // The comparison is strict and a draw can be 0, so a difference of zero or less never succeeds.
  // Each later effect gets only what the earlier ones leave: after a crit chance of 0.5, a dodge
  // chance of 0.5 comes up in a quarter of the blows.
  if (RollChance() < self.crit - target.critDefense) return {BattleAffixType::Crit};
  if (RollChance() < target.dodge - self.dodgeDefense) return {BattleAffixType::Dodge};
  if (RollChance() < self.stun - target.stunDefense) return {BattleAffixType::Stun, kRolledStunTurns};
  if (RollChance() < target.fightBack - self.fightBackDefense) return {BattleAffixType::FightBack};
  if (RollChance() < self.combo - target.comboDefense) return {BattleAffixType::Combo};
  return {};
}

float GetRestrain(const SpiritRootData& attackData, const SpiritRootData& targetData, Side attacker) {
  // On a tie the first in kCycle wins, so equal Jin and Mu roots count as Jin.
  const Element* main =
      std::ranges::max_element(kCycle, {}, [&](const Element& each) { return attackData.Get(each.root); });
  const auto targetRoot = [&](int stepsOn) {
    // The remainder closes the circle: from Huo at index 4, one step leads to Jin at 0, and four
    // steps lead to Shui at 3.
    return targetData.Get(kCycle[(main - kCycle + stepsOn) % kElementCount].root);
  };
  const float percent = kOwnRoot.Percent(attackData.Get(main->root)) + kOvercomeRoot.Percent(targetRoot(1)) +
                        kOvercomingRoot.Percent(targetRoot(kElementCount - 1));

  const bool isPlayer = attacker == Side::Player;
  const auto everyElement = isPlayer ? FateEffectType::PropertyDamage : FateEffectType::PropertyDefense;
  // Both kinds of fate are added, so a defense fate lowers the enemy's blow only when its value is
  // negative.
  return percent / 100 + FateDataManager::GetValue(everyElement) +
         FateDataManager::GetValue(isPlayer ? main->damageFate : main->defenseFate);
}

int GetFinalDamage(const DamageValue& blow, const BattleInfo& targetStats, Side target) {
  float critFactor = 1;
  if (blow.effect.type == BattleAffixType::Crit) {
    critFactor = blow.critDamage;
    if (target == Side::Enemy) critFactor += FateDataManager::GetValue(FateEffectType::CritDamage);
  }
  float factor = blow.damageAddition;
  if (target == Side::Player) {
    factor = targetStats.harmDefense + (factor + FateDataManager::GetValue(FateEffectType::HurtAddition));
  }
  // Floored here too, or a negative factor would turn a blow that is too weak into damage.
  const int overDefense = std::max(blow.damage - targetStats.defense, 0);
  const int raw = FloatExtension::ToInt32((blow.restrain + 1) * overDefense);
  // An attack of 150 against a defense of 50 leaves 100; a restrain of 0.25 makes it 125, and a
  // crit factor of 2 makes it 250.
  return std::max(FloatExtension::ToInt32(factor * (critFactor * raw)), 0);
}

}  // namespace qingya
