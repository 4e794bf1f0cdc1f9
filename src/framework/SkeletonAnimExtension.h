#pragma once

#include <string>
#include <string_view>

#include "engine/skeleton/SkeletonGraphic.h"

namespace qingya {

/// Whether an effect that a layout places plays its clip once or over and over.
enum class EffectPlayType { Once, Loop };

}  // namespace qingya

namespace qingya::SkeletonAnimExtension {

/// Plays a clip in place of whatever is playing or queued.
void PlayAnim(SkeletonGraphic& anim, std::string_view animName, bool isLoop);

/// The same, and calls `playComplete` once, with the clip's name, when the skeleton next completes any clip.
void PlayAnim(SkeletonGraphic& anim, Callback<const std::string&> playComplete, std::string_view animName,
              bool isLoop);

/// Queues a clip behind the current one.
void AddAnimation(SkeletonGraphic& anim, std::string_view animName, bool isLoop, float delay = 0);

}  // namespace qingya::SkeletonAnimExtension
