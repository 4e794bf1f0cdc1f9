#pragma once

#include <string>

#include "framework/Panels.h"

namespace qingya {

/// The host of the toasts; `UIManager::ShowMessage` ends here. Toasts are not queued.
class UIHintMessage : public UIBase {
 public:
  void Init(const std::string& mes);

 protected:
  /// No fade: each new toast would make those on screen blink.
  void ShowAnim() override { SetActive(true); }
};

/// One pooled toast: it rises into view, holds, and rises out.
class MessageItem : public MonoBase {
 public:
  void Init(const std::string& mes);
  void Load(LayoutReader& in) override { QINGYA_FIND(in, des); }

 private:
  Ref<TextExt> des;
};

}  // namespace qingya
