/*
 * Plays a skeleton clip each time the pooled object is enabled and, for a clip that plays once,
 * hands the object back when it completes.
 */
#include "battle/screens/BattleSkeletonEffect.h"

#include "engine/ui/LayoutReader.h"
#include "framework/ObjectPool.h"
#include "framework/SkeletonAnimExtension.h"

namespace qingya {

QINGYA_COMPONENT(BattleSkeletonEffect);

void BattleSkeletonEffect::Load(LayoutReader& in) {
  QINGYA_FIND(in, anim);
  in.Choose("playType", playType, {{"Once", EffectPlayType::Once}, {"Loop", EffectPlayType::Loop}});
  in.Read("defaultName", defaultName);
}

void BattleSkeletonEffect::OnCreate() {
  // Bound at creation rather than at each spawn, or a reused effect would gather one more callback
  // every time.
  if (playType == EffectPlayType::Once) anim->onComplete.Add(Bind(this, &BattleSkeletonEffect::Recycl));
}

void BattleSkeletonEffect::OnEnable() {
  SkeletonAnimExtension::PlayAnim(*anim, defaultName, playType == EffectPlayType::Loop);
}

void BattleSkeletonEffect::Recycl() { ObjectPool::Unspawn(this); }

}  // namespace qingya
