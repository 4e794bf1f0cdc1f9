#include "life/screens/UIKnapsack.h"

namespace qingya {

QINGYA_COMPONENT(UIKnapsack);

void UIKnapsack::Show() { UIBase::Show(); }
void UIKnapsack::OnCreate() {}
void UIKnapsack::AddEventListners() {}
void UIKnapsack::RemoveEventListners() {}
void UIKnapsack::Load(LayoutReader& in) { UIBase::Load(in); }

}  // namespace qingya
