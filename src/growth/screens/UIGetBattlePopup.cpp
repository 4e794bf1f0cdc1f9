/*
 * Offers a single action on a button and destroys itself once hidden, so Init must supply the
 * action before the button is pressed.
 */
#include "growth/screens/UIGetBattlePopup.h"

namespace qingya {

QINGYA_COMPONENT(UIGetBattlePopup);

void UIGetBattlePopup::Load(LayoutReader& in) {
  UIBase::Load(in);
  QINGYA_FIND(in, ad, close);
}

void UIGetBattlePopup::OnCreate() {
  ad->onClick.Add(Bind(this, &UIGetBattlePopup::Get));
  close->onClick.Add(Bind(this, &UIGetBattlePopup::Hide));
}

void UIGetBattlePopup::Get() {
  // Runs before Hide, which destroys the popup that owns the action.
  click();
  Hide();
}

void UIGetBattlePopup::Hide() {
  UIBase::Hide();
  UIManager::Destroy<UIGetBattlePopup>();
}

}  // namespace qingya
