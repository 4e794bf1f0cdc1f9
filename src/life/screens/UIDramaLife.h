#pragma once

#include <vector>

#include "framework/Panels.h"

namespace qingya {

class LifeAwardItem;

/// The life path: one reward for each realm that any life has reached, the highest at the top.
class UIDramaLife : public UIBase {
 public:
  void Show() override;
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;

 private:
  void Click();

  Ref<ButtonExt> close, continueBtn;
  std::vector<Ref<LifeAwardItem>> itemGroup;
};

}  // namespace qingya
