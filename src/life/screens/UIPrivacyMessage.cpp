#include "life/screens/UIPrivacyMessage.h"

#include "data/records/AccountRecords.h"
#include "platform/SDKManager.h"

namespace qingya {

QINGYA_COMPONENT(UIPrivacyMessage);

void UIPrivacyMessage::Load(LayoutReader& in) {
  UIBase::Load(in);
  QINGYA_FIND(in, confirm, cancel, click, place, dialog);
}

void UIPrivacyMessage::OnCreate() {
  confirm->onClick.Add(Bind(this, &UIPrivacyMessage::Confirm));
  cancel->onClick.Add(SDKManager::Quit);
  click->onClick.Add(Bind(this, &UIPrivacyMessage::OpenPolicy));
}

void UIPrivacyMessage::OpenPolicy() {
  // A browser that is asked may still fail to come up, so the page's place is given either way.
  const bool isHandedOver = SDKManager::OpenURL(SDKManager::PrivacyPolicyURL());
  place->SetText(fmt::format("{}\n{}",
                             isHandedOver ? "若浏览器没有打开，隐私政策在：" : "未能打开浏览器。隐私政策在：",
                             SDKManager::PrivacyPolicyPlace()));
  if (!place->GetNode().IsActive()) {
    // The dialog keeps its top and grows downward, so that its title stays clear of the tagline above it.
    const Vec2 pivot = dialog->Pivot();
    dialog->SetY(dialog->Position().y + dialog->Size().y * (1 - pivot.y));
    dialog->SetPivot({pivot.x, 1});
  }
  place->SetActive(true);
}

void UIPrivacyMessage::Confirm() {
  SDKDataManager::SetShowPrivacy(true);
  Hide();
  success();
}

}  // namespace qingya
