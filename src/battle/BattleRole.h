#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/Additions.h"
#include "battle/Damage.h"
#include "battle/Role.h"
#include "battle/SkillTriggerType.h"
#include "battle/screens/PooledSlot.h"
#include "engine/system/Color.h"

namespace qingya {

class BattleRoleAnim;
class HpItem;
class Image;
class RoleSkillBase;
class SkillBase;
class WeaponAnim;
struct TriggeredSkillRow;

/// The colours of the texts that float up from a fighter.
namespace FlutterColor {
inline constexpr Color kGain{0, 1, 0};
inline constexpr Color kLoss{1, 0, 0};
inline constexpr Color kParry{0, 0, 1};
inline constexpr Color kCombo = Color::FromBytes(255, 235, 4);
}  // namespace FlutterColor

/// What a fighter enters a battle with.
struct FighterData {
  BattleInfo battleInfo;
  SpiritRootData spiritRootData = {};
  std::string attackMusic = {};
  /// How far from its target it stops, in world units; with 0 it attacks from where it stands.
  float attackScope = 0;
  std::string animName = {};
  std::string attackEffect = {};
  bool isCanSeckill = false;  ///< It can be killed outright.
};

/// One of the two fighters of a battle: its states (BattleRole.cpp), its attacks (BattleRoleAttack.cpp) and
/// what only the player brings along (BattleRoleLoadout.cpp). Its node stands on the origin of a parent of
/// its own.
class BattleRole : public Role {
 public:
  static constexpr int kFullAnger = 100;

  BattleRole();
  ~BattleRole() override;

  /// The enemy must be set up before the player, whose fates may size it up. `loaded` runs when the figure
  /// has arrived, or has failed to.
  void InitData(const FighterData& fighter, HpItem& hpItem, BattleRole& otherSide, const Action& loaded);
  /// Ends everything that the fighter has running.
  void Clear();
  void Load(LayoutReader& in) override;

  bool IsPlayer() const { return side == Side::Player; }
  BattleRole& Opponent() const { return *opponent; }
  EffectiveStats Stats() { return additions.Effective(); }

  // States.
  void Addition(const AdditionPtr& info);
  void CancelAddition(const AdditionPtr& info);
  /// Lasts until this fighter's next blow has landed.
  void AddNextAttackAddition(const AdditionPtr& info);
  void Heal(int amount);
  /// Raises a dead fighter who has the talent for it, once a battle.
  void Resurgence();
  int Shield() const { return shield; }
  void SetShield(int points);
  bool IsGiddy() const { return isGiddy; }
  /// Stuns for that many more turns.
  void Giddy(int count);
  /// A turn has been lost to the stun.
  void EndGiddy();
  int MagicalPower() const { return magicalPower; }
  /// Only a fighter with a role skill gains anger.
  void AddMagicalPower(int power);
  bool IsMainSkill() const { return magicalPower >= kFullAnger; }
  void UseMainSkill(Action finished);

  // Attacks.
  void Attack(BattleRole& target, Action finished, BattlerAffixData battleEffect = {});
  /// One more hit on the target of the running attack, without an effect, lifesteal, thorns or triggers.
  void ExtraStrike(float attackFactor);
  /// Null except during this fighter's attack.
  BattleRole* Target() const { return targetRole.Get(); }
  /// Of the running attack, or else of the last one.
  BattleAffixType AttackAffix() const { return tempBattleEffectData.type; }
  /// What the last blow of the running attack dealt.
  int AttackDamage() const { return tempAttackDamage; }
  /// Takes a loss through resistance and shield, shows it after `des`, and gives what got through.
  int Hit(int damage, const std::string& des = "-");

  // Sights.
  void AddFlutterText(const std::string& text, Color color) const;
  /// One line for each addition.
  void AddFlutterText(const std::vector<AdditionPtr>& infos) const;
  /// A pooled effect that ends by itself, turned the way this fighter faces.
  void PlayEffect(const std::string& key, Vec2 offset = {}) const;
  /// An aura round the feet, for the rest of the battle.
  void ShowAura(const std::string& key);

 private:
  // BattleRole.cpp
  void OnHpChange() override;
  void OnDie() override;
  void LoadFigure(const std::string& key, const Action& loaded);
  void ShowOnStand(PooledSlot& slot, const std::string& key) const;
  void SetMagicalPower(int power);
  void AutoHeal();
  void Trigger(SkillTriggerType type) const;
  /// 1 for the player, who faces right, and -1 for the enemy.
  float Facing() const { return IsPlayer() ? 1 : -1; }

  // BattleRoleAttack.cpp
  void MoveToTarget();
  void AttackAnim();
  void AtatckEnd();
  void EndAttack();
  void HarmTarget(bool isTriggetEvent);
  DamageValue PrepareBlow();
  float DamageFactor() const;
  void StealLife(BattleRole& target);
  void TriggerEffect(BattleRole& target, const DamageValue& blow);
  int Hit(const DamageValue& blow);
  void Dodge();

  // BattleRoleLoadout.cpp
  void LearnSkills();
  void LearnSkill(const TriggeredSkillRow* row);
  void LearnRoleSkill(int id);
  void ShowEquipment();
  void TalentAddition();

  Side side = Side::Enemy;
  FighterData data;
  Ref<BattleRole> opponent;
  Additions additions;
  std::vector<AdditionPtr> nextAttackAddition;
  int shield = 0;
  bool isGiddy = false;
  int giddyCount = 0;

  // The attack in progress.
  Action endAction;
  Ref<BattleRole> targetRole;
  BattlerAffixData tempBattleEffectData;
  int tempAttackDamage = 0;

  // The player's skills, talents and fates.
  std::vector<std::unique_ptr<SkillBase>> skillList;
  std::unique_ptr<RoleSkillBase> roleSkill;
  int magicalPower = 0;
  float seckill = 0;
  float resurgenceHeal = 0;
  float harmAddttion = 0;
  float autoRatio = 0;
  int autoInterval = 0;
  int passRounds = 0;

  Ref<BattleRoleAnim> anim;
  Ref<HpItem> myHpItem;
  Ref<Node> hpPoint, textPoint, shadow, figure;
  Ref<WeaponAnim> weaponAnim;
  Ref<Image> weapon, dhama, magicCircle;
  PooledSlot shieldEffect, defenseEffect, aura;
};

}  // namespace qingya
