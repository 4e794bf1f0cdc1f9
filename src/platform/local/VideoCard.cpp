/*
 * Counts down in real time while game time is stopped. `OnCreate` stops it, `OnUpdate` fires
 * `onEnd` at zero, and `Close`, which both buttons call, restores the speed.
 */
#include "platform/local/VideoCard.h"

#include <cmath>

#include "engine/system/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Text.h"

namespace qingya {

QINGYA_COMPONENT(VideoCard);

void VideoCard::Load(LayoutReader& in) {
  QINGYA_FIND(in, waiting, earned, countdown, progress, closeVideo, claimVideo);
}

void VideoCard::OnCreate() {
  closeVideo->onClick.Add(Bind(this, &VideoCard::Close));
  claimVideo->onClick.Add(Bind(this, &VideoCard::Close));
  timeScaleBefore = Time::Scale();
  Time::SetScale(0);
  ShowCountdown();
}

void VideoCard::OnUpdate() {
  // Keeps `onEnd` to one call, and to none when the card is closed early.
  if (secondsLeft <= 0 || GetNode().IsDestroyed()) return;
  secondsLeft -= Time::RealDelta();
  if (secondsLeft > 0) return ShowCountdown();
  waiting->SetActive(false);
  earned->SetActive(true);
  onEnd();
}

void VideoCard::ShowCountdown() {
  // Rounded up, so 2.1 seconds left reads 3 while the bar stands at 0.3.
  countdown->SetText(static_cast<int>(std::ceil(secondsLeft)));
  progress->SetFillAmount(1 - secondsLeft / kSeconds);
}

void VideoCard::Close() {
  GetNode().Destroy();
  // A speed that the game set in the meantime holds.
  if (Time::Scale() == 0) Time::SetScale(timeScaleBefore);
  onClose();
}

}  // namespace qingya
