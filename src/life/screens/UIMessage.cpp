#include "life/screens/UIMessage.h"

namespace qingya {

QINGYA_COMPONENT(UIMessage);

void UIMessage::Load(LayoutReader& in) {
  UIBase::Load(in);
  QINGYA_FIND(in, des, title, titleBar, close, confirm, cancel);
}

void UIMessage::OnCreate() {
  close->onClick.Add(Bind(this, &UIMessage::Hide));
  confirm->onClick.Add(Bind(this, [this] { Answer(clickAction); }));
  cancel->onClick.Add(Bind(this, [this] { Answer(cancelAction); }));
}

void UIMessage::Init(const std::string& mes, const std::string& heading, Action onConfirm, Action onCancel) {
  des->SetText(mes);
  title->SetText(heading);
  titleBar->SetActive(!heading.empty());
  clickAction = std::move(onConfirm);
  cancelAction = std::move(onCancel);
}

void UIMessage::Answer(const Action& action) {
  action();
  Hide();
}

}  // namespace qingya
