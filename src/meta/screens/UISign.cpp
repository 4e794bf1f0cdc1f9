#include "meta/screens/UISign.h"

namespace qingya {

QINGYA_COMPONENT(UISign);
void UISign::Show() { UIBase::Show(); }
void UISign::Load(LayoutReader& in) { UIBase::Load(in); }
void UISign::OnCreate() {}
void UISign::Hide() { UIBase::Hide(); }

}  // namespace qingya
