/*
 * Shows one fate as a badge with its description; Init overwrites both, so the same panel can
 * serve one fate after another.
 */
#include "growth/screens/UIFateInfoPanel.h"

#include "growth/CreationTexts.h"

namespace qingya {

QINGYA_COMPONENT(UIFateInfoPanel);

void UIFateInfoPanel::Load(LayoutReader& in) {
  UIBase::Load(in);
  QINGYA_FIND(in, fateItem, des, close);
}

void UIFateInfoPanel::OnCreate() { close->onClick.Add(Bind(this, &UIFateInfoPanel::Hide)); }

void UIFateInfoPanel::Init(const fate_Info& info) {
  fateItem->Show(info);
  des->SetText(CreationTexts::Describe(info));
}

}  // namespace qingya
