#include "meta/screens/UIRecordMainPanel.h"

namespace qingya {

QINGYA_COMPONENT(UIRecordMainPanel);
void UIRecordMainPanel::UpdateUI() {}
}  // namespace qingya
