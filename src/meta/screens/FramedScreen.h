#pragma once

#include "framework/Panels.h"

namespace qingya {

/// A full screen inside the `ScreenFrame` layout, which has one way back at the top and one at the bottom.
class FramedScreen : public UIBase {
 public:
  virtual void Close() = 0;

  void Load(LayoutReader& in) override {
    UIBase::Load(in);
    QINGYA_FIND(in, close, close2);
  }

 protected:
  void OnCreate() override {
    close->onClick.Add(Bind(this, &FramedScreen::Close));
    close2->onClick.Add(Bind(this, &FramedScreen::Close));
  }

 private:
  Ref<ButtonExt> close, close2;
};

}  // namespace qingya
