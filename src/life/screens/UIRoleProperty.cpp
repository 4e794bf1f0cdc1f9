#include "life/screens/UIRoleProperty.h"

namespace qingya {

QINGYA_COMPONENT(UIRoleProperty);

void UIRoleProperty::Show() { UIBase::Show(); }
void UIRoleProperty::Hide() { UIBase::Hide(); }
void UIRoleProperty::OnCreate() {}
void UIRoleProperty::Load(LayoutReader& in) { UIBase::Load(in); }

}  // namespace qingya
