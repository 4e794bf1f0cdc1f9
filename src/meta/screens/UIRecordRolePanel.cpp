#include "meta/screens/UIRecordRolePanel.h"

namespace qingya {

QINGYA_COMPONENT(UIRecordRolePanel);
void UIRecordRolePanel::UpdateUI(bool) {}
}  // namespace qingya
