/*
 * Fills one dialog for two uses: a question with confirm, cancel and close, and a notice with
 * confirm alone. As the same dialog may be filled again, `Init` restores all that `InitNotice`
 * changes.
 */
#include "life/screens/UIMessage.h"

namespace qingya {

QINGYA_COMPONENT(UIMessage);

void UIMessage::Load(LayoutReader& in) {
  UIBase::Load(in);
  QINGYA_FIND(in, des, title, titleBar, close, confirm, cancel);
}

void UIMessage::OnCreate() {
  // The layout's place for the button, kept because `InitNotice` moves it to the centre.
  confirmX = confirm->GetNode().Position().x;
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
  for (const Ref<ButtonExt>& choice : {cancel, close}) choice->SetActive(true);
  confirm->GetNode().SetX(confirmX);
}

void UIMessage::InitNotice(const std::string& mes, const std::string& heading, Action onConfirm) {
  Init(mes, heading, std::move(onConfirm));
  // Must follow `Init`, which shows both buttons and puts confirm back at its side.
  for (const Ref<ButtonExt>& choice : {cancel, close}) choice->SetActive(false);
  confirm->GetNode().SetX(0);
}

void UIMessage::Answer(const Action& action) {
  action();
  Hide();
}

}  // namespace qingya
