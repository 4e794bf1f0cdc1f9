#include "meta/screens/PlatformRewardPopup.h"

namespace qingya {

QINGYA_COMPONENT(UISidebarPopup);
QINGYA_COMPONENT(UIDesktopPopup);
void PlatformRewardPopup::Show() { UIBase::Show(); }
void PlatformRewardPopup::Load(LayoutReader& in) { UIBase::Load(in); }
void PlatformRewardPopup::OnCreate() {}
bool UISidebarPopup::IsEarned() const { return false; }
bool UISidebarPopup::IsClaimed() const { return false; }
void UISidebarPopup::MarkClaimed() {}
bool UIDesktopPopup::IsEarned() const { return false; }
bool UIDesktopPopup::IsClaimed() const { return false; }
void UIDesktopPopup::MarkClaimed() {}
void UISidebarPopup::AddEventListners() {}
void UISidebarPopup::RemoveEventListners() {}

}  // namespace qingya
