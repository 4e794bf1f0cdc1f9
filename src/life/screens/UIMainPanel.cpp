#include "life/screens/UIMainPanel.h"

namespace qingya {

QINGYA_COMPONENT(UIMainPanel);
void UIMainPanel::Show() { UIBase::Show(); }
void UIMainPanel::Load(LayoutReader& in) { UIBase::Load(in); }
void UIMainPanel::OnCreate() {}
void UIMainPanel::Hide() { UIBase::Hide(); }
void UIMainPanel::EnterGame() {}

}  // namespace qingya
