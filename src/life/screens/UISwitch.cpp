/*
 * Slides two halves together, runs the stored action behind them and slides them apart again.
 * `Show` starts the closing, whose end runs `closeAction`; `Open` then waits and starts the
 * opening. Undisturbed, that is at least 0.25 + 0.2 + 0.25 = 0.7 seconds.
 */
#include "life/screens/UISwitch.h"

namespace qingya {
namespace {

constexpr float kOpenDistance = 375;
constexpr float kSlideSeconds = 0.25f;
constexpr float kPauseSeconds = 0.2f;

}  // namespace

QINGYA_COMPONENT(UISwitch);

void UISwitch::Close(const Action& closeAction) {
  UIManager::ShowAsynPopUp<UISwitch>([closeAction](UISwitch& curtain) { curtain.closeAction = closeAction; });
}

void UISwitch::Open(Action openAction) {
  if (!UIManager::IsShown<UISwitch>()) return openAction();
  UISwitch& curtain = *UIManager::GetBase<UISwitch>();
  // An empty action does not overwrite one stored earlier.
  if (openAction) curtain.openAction = std::move(openAction);
  CancelTimer(curtain.pause);
  curtain.pause = After(kPauseSeconds, Bind(&curtain, &UISwitch::OpenAnim));
}

void UISwitch::DestroyScreens() { UIManager::DestroyNormalAndPop(UIManager::GetBase<UISwitch>()); }

void UISwitch::Load(LayoutReader& in) {
  UIBase::Load(in);
  QINGYA_FIND(in, left, right, light);
}

void UISwitch::Show() {
  UIBase::Show();
  CancelTimer(pause);
  Slide(kOpenDistance, 0).OnComplete([this] { CloseAction(); });
}

Tween UISwitch::Slide(float from, float to) {
  const auto place = [this](float distance) {
    left->SetX(-distance);
    right->SetX(distance);
  };
  place(from);
  light->SetActive(false);
  // Only one tween may move the halves, so the former one ends first.
  motion.Kill();
  return motion = Tweens::Value(*this, from, to, kSlideSeconds, place).SetEase(Ease::Linear);
}

void UISwitch::CloseAction() {
  light->SetActive(true);
  // Without an action nobody else would open the curtain, so it opens itself.
  closeAction ? Take(closeAction)() : Open();
}

void UISwitch::OpenAnim() {
  Slide(0, kOpenDistance).OnComplete([this] {
    Hide();
    Take(openAction)();
  });
}

}  // namespace qingya
