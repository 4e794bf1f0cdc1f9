/*
 * Drives a progress bar and the start button that replaces it. Progress arrives as steps or as a
 * percentage; both set a target, which the drawn value approaches in the update. Asking for a
 * login swaps the bar for the button, and starting swaps them back before the login runs. The
 * second screen counts down from its showing before its background appears.
 */
#include "life/screens/UILoad.h"

#include "platform/LoginManager.h"
#include "platform/SDKManager.h"

namespace qingya {
namespace {

constexpr float kEmptyBarWidth = 27;
constexpr float kBarTravel = 553;
constexpr float kTitleRise = 15;
constexpr float kTitleRiseSeconds = 1.5f;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 1;
constexpr float kSlowLoadSeconds = 0.5f;

}  // namespace

QINGYA_COMPONENT(UILoad);
QINGYA_COMPONENT(UILoadTips);

void UILoad::Load(LayoutReader& in) {
  UIBase::Load(in);
  QINGYA_FIND(in, fill, slider, start, progressText, hint, versions);
  in.FindOptional("title", title);
}

void UILoad::OnCreate() {
  versions->SetText("V" + SDKManager::GameVersion());
  start->onClick.Add(Bind(this, &UILoad::StartGame));
  if (!title) return;
  Tweens::MoveY(title, title->Position().y + kTitleRise, kTitleRiseSeconds)
      .SetEase(Ease::Linear)
      .SetLoops(Tween::kForever, LoopType::Yoyo);
}

void UILoad::SetTargetLength(int length, bool isReset) {
  targetLength = length;
  if (!isReset) return;
  progress = 0;
  SetTargetProgress(0);
}

void UILoad::AddTargetProgress(float num) {
  progress += num;
  // Steps become a percentage of the target length: 2 of 4 gives 50.
  SetTargetProgress(progress / targetLength * 100);
}

// Only a rise short of the end is animated.
void UILoad::SetTargetProgress(float percent) {
  targetValue = std::min(percent / 100, 1.f);
  if (targetValue == 1 || targetValue < tempValue) tempValue = targetValue;
  DrawBar();
}

void UILoad::OnUpdate() {
  if (tempValue >= targetValue) return;
  // Each update halves the gap: towards 0.8 the bar goes from 0 to 0.4, 0.6 and 0.7.
  tempValue += (targetValue - tempValue) / 2;
  DrawBar();
}

void UILoad::DrawBar() {
  // The width runs from 27 when empty to 580 when full. The percentage is cut, not rounded: 0.375
  // shows as 37%.
  fill->SetWidth(tempValue * kBarTravel + kEmptyBarWidth);
  progressText->SetText(fmt::format("{}%", static_cast<int>(tempValue * 100)));
}

void UILoad::ShowLogin(Action loginAction) {
  login = std::move(loginAction);
  slider->SetActive(false);
  start->SetActive(true);
  startAnim.Kill();
  // A repeated call can stop the pulse halfway; without this reset, that size would be the new
  // pulse's starting point.
  start->GetNode().SetScale(1);
  startAnim = Tweens::Scale(start, kPulseScale, kPulseSeconds).SetLoops(Tween::kForever, LoopType::Yoyo);
}

void UILoad::StartGame() {
  SDKManager::TrackOnce("guide", "guide_4");
  startAnim.Kill();
  start->SetActive(false);
  slider->SetActive(true);
  login ? login() : LoginManager::StartLogin();
}

void UILoadTips::Show() {
  UIBase::Show();
  bg->SetActive(false);
  time = kSlowLoadSeconds;
}

void UILoadTips::OnUpdate() {
  time -= Time::Delta();
  bg->SetActive(time <= 0);
}

}  // namespace qingya
