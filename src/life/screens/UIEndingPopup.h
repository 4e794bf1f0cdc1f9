#pragma once

#include "framework/Panels.h"

namespace qingya {

/// The first epitaph as a couplet, with two video offers. No screen leads here; lives end on `UIDiePopup`.
class UIEndingPopup : public UIBase {
 public:
  void Refresh() override;
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;

 private:
  Ref<TextExt> leftText, rightText;
  Ref<ButtonExt> resurrection, doubleBtn;
};

}  // namespace qingya
