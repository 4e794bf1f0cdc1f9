#pragma once

#include <string>

#include "framework/Panels.h"

namespace qingya {

/// The shared yes-or-no dialog. Its close button answers neither.
class UIMessage : public UIBase {
 public:
  /// An empty heading hides the title.
  void Init(const std::string& mes, const std::string& heading, Action onConfirm, Action onCancel = {});
  /// A notice with a single answer, which cannot be dismissed otherwise.
  void InitNotice(const std::string& mes, const std::string& heading, Action onConfirm);
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;

 private:
  void Answer(const Action& action);

  Ref<TextExt> des, title;
  Ref<Node> titleBar;
  Ref<ButtonExt> close, confirm, cancel;
  float confirmX = 0;
  Action clickAction;
  Action cancelAction;
};

}  // namespace qingya
