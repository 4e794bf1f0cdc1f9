#pragma once

#include <string>

#include "engine/skeleton/SkeletonGraphic.h"
#include "framework/MonoBase.h"

namespace qingya {

/// What a fighter is seen doing; each is also the name of a clip.
enum class EnemyAnimType { attack, idle, hurt, die };

/// Drives a fighter's skeleton, and reports the two moments of an attack: the hit and the end. Every fighter
/// faces right; mirror the node to turn it round.
class BattleRoleAnim : public MonoBase {
 public:
  /// `onHarm` runs at the clip's hit event, or at its end when it has none. `endAction` follows at the end,
  /// unless the fighter has died by then.
  void Attack(Action endAction, Action onHarm);
  void Idle() { SwitchAnimState(EnemyAnimType::idle); }
  /// Neither interrupts an attack nor raises the dead.
  void Hurt();
  void Die() { SwitchAnimState(EnemyAnimType::die); }
  EnemyAnimType State() const { return enemyAnimType; }

  void StopAnim() { anim->SetSpeed(0); }
  void Recover() { anim->SetSpeed(1); }
  void SetColor(Color color) { anim->SetColor(color); }

  void Load(LayoutReader& in) override;

 private:
  void SwitchAnimState(EnemyAnimType type);
  void Event(const std::string& name);
  void PlayComplete();

  Ref<SkeletonGraphic> anim;
  Action attackAction;
  Action harm;
  EnemyAnimType enemyAnimType = EnemyAnimType::idle;
};

}  // namespace qingya
