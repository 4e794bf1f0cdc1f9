#include "life/screens/UIPrivacyMessage.h"

#include "data/records/AccountRecords.h"
#include "platform/SDKManager.h"

namespace qingya {

QINGYA_COMPONENT(UIPrivacyMessage);

void UIPrivacyMessage::Load(LayoutReader& in) {
  UIBase::Load(in);
  QINGYA_FIND(in, confirm, cancel, click, place);
}

void UIPrivacyMessage::OnCreate() {
  confirm->onClick.Add(Bind(this, &UIPrivacyMessage::Confirm));
  cancel->onClick.Add(SDKManager::Quit);
  click->onClick.Add(Bind(this, &UIPrivacyMessage::OpenPolicy));
}

void UIPrivacyMessage::OpenPolicy() {
  if (SDKManager::OpenURL(SDKManager::PrivacyPolicyURL())) return;
  // Without a browser the player can still read the page, given where it is.
  place->SetText(fmt::format("未能打开浏览器。隐私政策在：\n{}", SDKManager::PrivacyPolicyPlace()));
  place->SetActive(true);
}

void UIPrivacyMessage::Confirm() {
  SDKDataManager::SetShowPrivacy(true);
  Hide();
  success();
}

}  // namespace qingya
