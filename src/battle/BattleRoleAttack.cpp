/*
 * Plays one attack from its first step to the callback that tells the battle it is over. The
 * fighter walks up if it has to, the animation lands the blow, and after the walk back the
 * triggers fire and the callback runs. What gets through the target's resistance and shield drives
 * anger, lifesteal, thorns and skills. The target, the effect and the last damage stay in fields
 * during the attack, so skills can read them and strike again.
 */
#include "battle/BattleRole.h"
#include "battle/screens/BattleRoleAnim.h"
#include "battle/screens/WeaponAnim.h"
#include "data/records/FateData.h"
#include "data/records/PropData.h"
#include "data/records/TalentData.h"
#include "engine/tween/Tweens.h"
#include "framework/EventSystem.h"
#include "framework/FloatExtension.h"
#include "framework/TimerSystem.h"
#include "platform/AudioManager.h"

namespace qingya {
namespace {

constexpr float kWalkSeconds = 0.25f;
constexpr float kUnseenAttackSeconds = 0.25f;
constexpr Vec2 kDustOffset{-0.5f * kCanvasUnitsPerWorldUnit, 0};
constexpr float kDodgeDistance = 90;
constexpr float kDodgeStepSeconds = 0.1f;

constexpr int kAngerWhenHit = 9;
constexpr int kAngerWhenHarming = 16;
constexpr int kOutrightKillDamage = 9999999;

/// Nothing when the talent is not switched on, and for the enemy, who has none.
std::optional<float> TalentOf(const BattleRole& role, TalentEffectType type) {
  const auto talent = role.IsPlayer() ? TalentDataManager::GetTalentEffectValue(type) : std::nullopt;
  return talent ? std::optional(talent->effectValue1) : std::nullopt;
}

}  // namespace

using FloatExtension::ToInt32;

void BattleRole::Attack(BattleRole& target, Action finished, BattlerAffixData battleEffect) {
  const float hpShare = IsPlayer() ? FateDataManager::GetValue(FateEffectType::EverytimeDeductHp) : 0;
  // A negative value is the cost: -0.1 at 200 Hp gives Hit(20), so a shield can absorb it. If this
  // kills the fighter, the callback still has to run, or the battle would stand still.
  if (hpShare != 0) Hit(ToInt32(-(hpShare * Hp())));
  if (IsDie()) return finished();

  GetNode().Parent()->SetAsLastSibling();
  endAction = std::move(finished);
  targetRole = target;
  tempBattleEffectData = battleEffect;
  if (IsPlayer()) weaponAnim->Attack();
  IsPlayer() || data.attackScope == 0 ? AttackAnim() : MoveToTarget();
}

void BattleRole::MoveToTarget() {
  PlayEffect("yanchen", kDustOffset);
  const float reach = Facing() * data.attackScope * kCanvasUnitsPerWorldUnit;
  // The reach has the sign of the facing: an enemy with a scope of 2 stops two world units to the
  // right of the player, on its own side.
  const Vec2 stop{targetRole->GetNode().WorldPosition().x - reach, GetNode().WorldPosition().y};
  Tweens::MoveWorld(this, stop, kWalkSeconds).OnComplete(Bind(this, &BattleRole::AttackAnim));
}

void BattleRole::AttackAnim() {
  if (!data.attackMusic.empty()) AudioManager::Play(data.attackMusic);
  if (!anim) {
    HarmTarget(true);
    // Thorns may have ended the attack inside HarmTarget; the empty target then shows that no
    // second end is to be scheduled.
    if (targetRole) After(kUnseenAttackSeconds, Bind(this, &BattleRole::AtatckEnd));
    return;
  }
  anim->Attack(Bind(this, &BattleRole::AtatckEnd), Bind(this, [this] { HarmTarget(true); }));
  if (!data.attackEffect.empty()) PlayEffect(data.attackEffect);
}

void BattleRole::AtatckEnd() {
  Tweens::MoveX(this, 0, kWalkSeconds).OnComplete(Bind(this, &BattleRole::EndAttack));
}

void BattleRole::EndAttack() {
  if (IsPlayer()) EventSystem::Broadcast(Const::Event_PlayerAttackLater);
  // The callback is taken out first, while the target stays set until the triggers are done, so
  // their skills can still use ExtraStrike and read the damage. Target and damage are cleared
  // before the callback runs, as it may start another attack at once.
  const Action finished = Take(endAction);
  if (AttackAffix() == BattleAffixType::FightBack) Trigger(SkillTriggerType::FightBackLater);
  Trigger(SkillTriggerType::Attack);
  targetRole = nullptr;
  tempAttackDamage = 0;
  finished();
}

void BattleRole::ExtraStrike(float attackFactor) {
  if (!targetRole) return;
  // A factor of 1.5 becomes an addition of 0.5, withdrawn after the hit. The affix is reset as
  // well, so AttackAffix gives the default from here on.
  const AdditionPtr boost = MakeAddition({AdditionType::Attack, attackFactor - 1});
  Addition(boost);
  tempBattleEffectData = {};
  HarmTarget(false);
  CancelAddition(boost);
}

void BattleRole::HarmTarget(bool isTriggetEvent) {
  if (!targetRole) return;
  BattleRole& target = *targetRole;
  const DamageValue blow = PrepareBlow();
  if (seckill != 0 && RollChance() < seckill && target.data.isCanSeckill) {
    target.Hit(kOutrightKillDamage, "一拳超人\n-");
    return;
  }
  // Counts only what got past the shield, so a blow that is dodged or fully absorbed brings no
  // anger, no lifesteal and no Harm trigger.
  tempAttackDamage = target.Hit(blow);
  if (tempAttackDamage != 0) AddMagicalPower(kAngerWhenHarming);
  if (!isTriggetEvent) return;

  StealLife(target);
  if (const float thorns = target.Stats().backDamage; thorns != 0) {
    Hit(ToInt32(thorns * tempAttackDamage));
    if (IsDie()) return EndAttack();
  }
  if (tempAttackDamage != 0) Trigger(SkillTriggerType::Harm);
  for (const AdditionPtr& spent : std::exchange(nextAttackAddition, {})) CancelAddition(spent);
  TriggerEffect(target, blow);
}

DamageValue BattleRole::PrepareBlow() {
  const EffectiveStats stats = Stats();
  DamageValue blow{.damage = stats.attack,
                   .effect = tempBattleEffectData,
                   .restrain = GetRestrain(data.spiritRootData, targetRole->data.spiritRootData, side),
                   .critDamage = stats.critDamage,
                   .damageAddition = DamageFactor() + stats.attackHarmAddation};
  const auto longerStun = TalentOf(*this, TalentEffectType::ExtraStun);
  if (blow.effect.type == BattleAffixType::Stun && longerStun && RollChance() < *longerStun) {
    Log::Info("额外眩晕");
    // Changes the blow's own copy only. Hit turns the value into lost turns, so a stun of 1
    // becomes 2.
    blow.effect.effectValue += 1;
  }
  return blow;
}

float BattleRole::DamageFactor() const {
  if (!IsPlayer()) return 1;
  // The bonuses are summed, not multiplied: 0.1, 0.2 and 0.05 on top of 1 give 1.35.
  return harmAddttion + (1 + TalentDataManager::GetValue(TalentEffectType::Damage)) +
         PropDataManager::GetPropEffect(PropEffectType::BattleDamage).effectValue1 +
         FateDataManager::GetValue(FateEffectType::DamageBonus);
}

void BattleRole::StealLife(BattleRole& target) {
  const float share = Stats().suck - target.Stats().suckDefense;
  if (tempAttackDamage == 0 || share <= 0) return;
  const int stolen = ToInt32(share * tempAttackDamage);
  Heal(stolen);
  Trigger(SkillTriggerType::Suck);
  if (const auto twice = TalentOf(*this, TalentEffectType::ExtraAemophagia);
      twice && RollChance() <= *twice) {
    Log::Info("额外回血一次");
    Heal(stolen);
  }
}

void BattleRole::TriggerEffect(BattleRole& target, const DamageValue& blow) {
  if (blow.effect.type == BattleAffixType::Dodge) return target.Trigger(SkillTriggerType::Dodge);
  if (!IsPlayer()) return;
  switch (blow.effect.type) {
    case BattleAffixType::Crit: Trigger(SkillTriggerType::Crit); break;
    case BattleAffixType::Stun: Trigger(SkillTriggerType::Stun); break;
    case BattleAffixType::Combo:
      Trigger(SkillTriggerType::Combo);
      if (const auto again = TalentOf(*this, TalentEffectType::ExtraDamage);
          again && RollChance() <= *again) {
        Log::Info("额外伤害一次");
        // Strikes the target directly, past HarmTarget, so the attacker gets no anger for it and
        // AttackDamage keeps the earlier figure.
        target.Hit(blow);
      }
      break;
    case BattleAffixType::FightBack:
      Trigger(SkillTriggerType::FightBack);
      if (const auto loss = TalentOf(*this, TalentEffectType::BeatbackUpgradeDamage)) {
        target.AddNextAttackAddition(MakeAddition({AdditionType::Attack, -*loss}));
      }
      break;
    default: break;
  }
}

int BattleRole::Hit(const DamageValue& blow) {
  Trigger(SkillTriggerType::Hiting);
  if (blow.effect.type == BattleAffixType::Dodge) {
    Dodge();
    return 0;
  }
  if (blow.effect.type == BattleAffixType::Stun) Giddy(ToInt32(blow.effect.effectValue));
  // The stats are read after the Hiting trigger, so skills can still change them for this blow. By
  // the Hit trigger the damage is fixed, though a shield raised there still absorbs it.
  const int damage = GetFinalDamage(blow, Stats(), side);
  Trigger(SkillTriggerType::Hit);
  if (anim) anim->Hurt();
  const int lost = Hit(damage, blow.effect.type == BattleAffixType::Crit ? "暴击-" : "-");
  AddMagicalPower(kAngerWhenHit);
  AudioManager::Play(IsPlayer() ? "attack_man" : "attack_npc");
  return lost;
}

void BattleRole::Dodge() {
  Log::Info("闪避");
  Tween::Sequence(GetNode())
      .Append(Tweens::MoveX(this, -Facing() * kDodgeDistance, kDodgeStepSeconds))
      .AppendInterval(kDodgeStepSeconds)
      .Append(Tweens::MoveX(this, 0, kDodgeStepSeconds));
  if (const auto gain = TalentOf(*this, TalentEffectType::DodgeUpgradeDamage)) {
    AddNextAttackAddition(MakeAddition({AdditionType::Attack, *gain}));
  }
  AddFlutterText("闪避", FlutterColor::kParry);
}

int BattleRole::Hit(int damage, const std::string& des) {
  const float resistance = TalentOf(*this, TalentEffectType::DamageResistanc).value_or(0);
  // Resistance comes first and then the shield: 100 damage at a resistance of 0.2 is 80, a shield
  // of 30 takes its part, and 50 is lost.
  damage = std::max(damage, 0);
  if (resistance != 0) damage = std::max(ToInt32((1 - resistance) * damage), 0);
  const int absorbed = std::min(damage, shield);
  SetShield(shield - absorbed);
  damage -= absorbed;

  AddFlutterText(des + std::to_string(damage), FlutterColor::kLoss);
  if (damage == 0) return 0;
  PlayEffect("jizhong");
  SetHp(Hp() - damage);
  // Not capped by the Hp that was left: 50 damage to a fighter with 10 Hp returns 50, and
  // lifesteal and thorns reckon with that.
  return damage;
}

}  // namespace qingya
