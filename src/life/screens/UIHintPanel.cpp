#include "life/screens/UIHintPanel.h"

namespace qingya {

QINGYA_COMPONENT(UIHintPanel);

void UIHintPanel::Show() { UIBase::Show(); }
void UIHintPanel::AddEventListners() {}
void UIHintPanel::RemoveEventListners() {}
void UIHintPanel::Load(LayoutReader& in) { UIBase::Load(in); }

}  // namespace qingya
