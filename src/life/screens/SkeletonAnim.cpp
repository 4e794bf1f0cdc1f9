/*
 * Drives skeletons by animation names that the layout supplies. The box classes play on request,
 * and BoxAnim turns the end of its opening into a callback. SkeletonAnim plays whenever it is
 * enabled and, if set up for it, retires itself when the animation completes.
 */
#include "life/screens/SkeletonAnim.h"

#include "engine/ui/LayoutReader.h"
#include "framework/ObjectPool.h"
#include "framework/SkeletonAnimExtension.h"

namespace qingya {

QINGYA_COMPONENT(BoxBgAnim);
QINGYA_COMPONENT(BoxAnim);
QINGYA_COMPONENT(SkeletonAnim);

void BoxBgAnim::Load(LayoutReader& in) {
  anim = GetNode().GetComponentInChildren<SkeletonGraphic>();
  in.Read("openName", openName);
  in.Read("idle", idle);
}

void BoxBgAnim::PlayAnim(const std::string& animName, bool isLoop) {
  if (anim) SkeletonAnimExtension::PlayAnim(*anim, animName, isLoop);
}

void BoxAnim::OnCreate() {
  if (anim) anim->onComplete.Add(Bind(this, &BoxAnim::Complete));
}

void BoxAnim::Open(Action opened) {
  // Stored before the animation starts, so that its completion finds the callback.
  finish = std::move(opened);
  BoxBgAnim::Open();
}

void BoxAnim::Complete(const std::string& animName) {
  // The end of another animation, such as the idle one, leaves the callback waiting.
  if (animName == openName) Take(finish)();
}

void SkeletonAnim::Load(LayoutReader& in) {
  anim = GetNode().GetComponentInChildren<SkeletonGraphic>();
  // OnEnable dereferences the graphic without a check, unlike the boxes, which do without one.
  if (!anim) in.Fail("a SkeletonAnim needs a SkeletonGraphic");
  in.Choose("playType", playType, {{"Once", EffectPlayType::Once}, {"Loop", EffectPlayType::Loop}});
  in.Read("isAutoClose", isAutoClose);
  in.Read("isPooled", isPooled);
  in.Read("defaultName", defaultName);
}

void SkeletonAnim::OnCreate() {
  // A looping effect is not hooked up, as its first completed round would switch it off.
  if (playType == EffectPlayType::Once && (isAutoClose || isPooled)) {
    anim->onComplete.Add(Bind(this, &SkeletonAnim::Complete));
  }
}

void SkeletonAnim::Complete() {
  // The pool takes precedence when both flags are set.
  if (isPooled) {
    ObjectPool::Unspawn(this);
  } else {
    SetActive(false);
  }
}

void SkeletonAnim::OnEnable() {
  SkeletonAnimExtension::PlayAnim(*anim, defaultName, playType == EffectPlayType::Loop);
}

}  // namespace qingya
