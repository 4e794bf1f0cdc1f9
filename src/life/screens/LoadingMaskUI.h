#pragma once

#include <string>

#include "framework/Panels.h"

namespace qingya {

/// Covers the screen during a long wait, with a line that says what for.
class LoadingMaskUI : public UIBase {
 public:
  /// For a wait that ends before the mask has loaded: its next `Show` hides it again at once.
  static void SetIsClose(bool isClose);
  void SetLoadingDes(const std::string& des) { Txt_Des->SetText(des); }

  void Show() override;
  void Hide() override;
  void Load(LayoutReader& in) override;

 private:
  Ref<TextExt> Txt_Des;
};

}  // namespace qingya
