/*
 * Fades a scene in and sends the steps of the opening to analytics.
 */
#include "growth/screens/DramaSceneBase.h"

#include <fmt/core.h>

#include "engine/tween/Tweens.h"
#include "platform/SDKManager.h"

namespace qingya {
namespace {

constexpr float kFadeSeconds = 0.25f;

}  // namespace

QINGYA_COMPONENT(DramaSceneBase);

void DramaSceneBase::ShowAnim() {
  SetActive(true);
  // Starts from 0 on every call, so a scene shown again fades in anew.
  GetNode().SetAlpha(0);
  Tweens::Fade(this, 1, kFadeSeconds);
}

void TrackOpening(int step) { SDKManager::TrackUnrecorded("guide", fmt::format("guide_5_{}", step)); }

}  // namespace qingya
