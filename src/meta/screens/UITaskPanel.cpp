#include "meta/screens/UITaskPanel.h"

namespace qingya {

QINGYA_COMPONENT(UITaskPanel);
void UITaskPanel::UpdateUI() {}
}  // namespace qingya
