/*
 * Passes clip requests on to the skeleton, with an optional callback for completion.
 */
#include "framework/SkeletonAnimExtension.h"

namespace qingya::SkeletonAnimExtension {

void PlayAnim(SkeletonGraphic& anim, std::string_view animName, bool isLoop) {
  anim.SetAnimation(animName, isLoop);
}

void PlayAnim(SkeletonGraphic& anim, Callback<const std::string&> playComplete, std::string_view animName,
              bool isLoop) {
  // Set before the clip, so that a completion raised while the clip starts would already find it.
  anim.OnNextComplete(std::move(playComplete));
  anim.SetAnimation(animName, isLoop);
}

void AddAnimation(SkeletonGraphic& anim, std::string_view animName, bool isLoop, float delay) {
  anim.AddAnimation(animName, isLoop, delay);
}

}  // namespace qingya::SkeletonAnimExtension
