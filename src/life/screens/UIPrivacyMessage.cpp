#include "life/screens/UIPrivacyMessage.h"

#include "data/records/AccountRecords.h"
#include "platform/SDKManager.h"

namespace qingya {

QINGYA_COMPONENT(UIPrivacyMessage);

void UIPrivacyMessage::Load(LayoutReader& in) {
  UIBase::Load(in);
  QINGYA_FIND(in, confirm, cancel, click);
}

void UIPrivacyMessage::OnCreate() {
  confirm->onClick.Add(Bind(this, &UIPrivacyMessage::Confirm));
  cancel->onClick.Add(SDKManager::Quit);
  click->onClick.Add([] { SDKManager::OpenURL(SDKManager::PrivacyPolicyURL()); });
}

void UIPrivacyMessage::Confirm() {
  SDKDataManager::SetShowPrivacy(true);
  Hide();
  success();
}

}  // namespace qingya
