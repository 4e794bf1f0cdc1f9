/*
 * Ties both buttons to Hide, `confirm` by way of a thank-you message, and has Refresh clear the
 * toggles and the text so that no earlier answer is left in the form.
 */
#include "meta/screens/UIComplainPopup.h"

#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"

namespace qingya {

QINGYA_COMPONENT(UIComplainPopup);

void UIComplainPopup::Load(LayoutReader& in) {
  UIBase::Load(in);
  QINGYA_FIND(in, confirm, close, group, inputField);
}

void UIComplainPopup::OnCreate() {
  confirm->onClick.Add(Bind(this, &UIComplainPopup::Confirm));
  close->onClick.Add(Bind(this, &UIComplainPopup::Hide));
}

void UIComplainPopup::Refresh() {
  group->SetAllTogglesOff();
  inputField->SetText({});
}

void UIComplainPopup::Confirm() {
  UIManager::ShowMessage("感谢您的反馈，我们将持续优化！");
  Hide();
}

}  // namespace qingya
