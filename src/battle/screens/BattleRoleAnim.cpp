/*
 * Plays a fighter's clips and turns the skeleton's signals into the callbacks of an attack. The
 * hit event delivers the harm, and the end of the clip brings back idle and then reports the end
 * of the attack.
 */
#include "battle/screens/BattleRoleAnim.h"

#include "engine/ui/LayoutReader.h"
#include "framework/SkeletonAnimExtension.h"

namespace qingya {
namespace {

// Indexed by EnemyAnimType, so the order must be the same.
constexpr std::string_view kClipNames[] = {"attack", "idle", "hurt", "die"};
constexpr std::string_view kHitEvent = "begin";

}  // namespace

QINGYA_COMPONENT(BattleRoleAnim);

void BattleRoleAnim::Load(LayoutReader& in) {
  anim = GetNode().GetComponent<SkeletonGraphic>();
  if (!anim) in.Fail("a fighter needs a skeleton");
  anim->onEvent.Add(Bind(this, &BattleRoleAnim::Event));
  anim->onComplete.Add(Bind(this, &BattleRoleAnim::PlayComplete));
}

void BattleRoleAnim::SwitchAnimState(EnemyAnimType type) {
  enemyAnimType = type;
  SkeletonAnimExtension::PlayAnim(*anim, kClipNames[static_cast<int>(type)], type == EnemyAnimType::idle);
}

void BattleRoleAnim::Attack(Action endAction, Action onHarm) {
  attackAction = std::move(endAction);
  harm = std::move(onHarm);
  SwitchAnimState(EnemyAnimType::attack);
}

void BattleRoleAnim::Hurt() {
  if (enemyAnimType == EnemyAnimType::attack || enemyAnimType == EnemyAnimType::die) return;
  SwitchAnimState(EnemyAnimType::hurt);
}

void BattleRoleAnim::Event(const std::string& name) {
  // Taken out before it runs, so that the clip's end does not deliver the same hit again.
  if (name == kHitEvent) Take(harm)();
}

void BattleRoleAnim::PlayComplete() {
  if (enemyAnimType == EnemyAnimType::hurt) return Idle();
  if (enemyAnimType != EnemyAnimType::attack) return;
  Take(harm)();
  // That late hit may have killed this fighter, or already led to its next attack.
  if (enemyAnimType != EnemyAnimType::attack || harm) return;
  // Idle comes first because the end action may start another attack, which a later switch to idle
  // would cut short.
  Idle();
  Take(attackAction)();
}

}  // namespace qingya
