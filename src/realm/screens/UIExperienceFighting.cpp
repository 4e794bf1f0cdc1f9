/*
 * Lets the player start in spite of the warning, open the system screen or close the notice.
 */
#include "realm/screens/UIExperienceFighting.h"

#include "meta/screens/UIGoldfinger.h"
#include "realm/screens/UIExperiencePopup.h"

namespace qingya {

QINGYA_COMPONENT(UIExperienceFighting);

void UIExperienceFighting::Load(LayoutReader& in) {
  RealmNotice::Load(in);
  QINGYA_FIND(in, start, systemBtn, close);
}

void UIExperienceFighting::OnCreate() {
  start->onClick.Add(Bind(this, &UIExperienceFighting::Start));
  systemBtn->onClick.Add(Bind(this, &UIExperienceFighting::OpenSystem));
  close->onClick.Add(Bind(this, &UIExperienceFighting::Hide));
}

void UIExperienceFighting::Hide() {
  RealmNotice::Hide();
  // Drops the action and whatever it captured once the notice is closed.
  startAction = nullptr;
}

void UIExperienceFighting::Start() {
  // Runs before Hide, which clears startAction.
  startAction();
  Hide();
}

void UIExperienceFighting::OpenSystem() {
  UIManager::ShowAsyn<UIGoldfinger>();
  Hide();
  UIManager::HideUI<UIExperiencePopup>();
}

}  // namespace qingya
