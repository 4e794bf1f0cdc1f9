#pragma once

#include "growth/screens/TierBadge.h"

namespace qingya {

/// Tells what one fate does.
class UIFateInfoPanel : public UIBase {
 public:
  void Init(const fate_Info& info);
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;

 private:
  Ref<TierBadge> fateItem;
  Ref<TextExt> des;
  Ref<ButtonExt> close;
};

}  // namespace qingya
