#pragma once

#include <optional>

#include "framework/Panels.h"
#include "growth/HeadStart.h"

namespace qingya {

/// Offers, for a video, to skip the early years. The life screen decides when.
class UITimeTravel : public UIBase {
 public:
  /// The age that the offer leads to; 0 when there is none to make.
  static int GetTargetAge();

  void Show() override;
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;

 private:
  void AD();
  void Go();

  Ref<TextExt> des;
  Ref<ButtonExt> ad, close;
  std::optional<HeadStart> offer;
};

}  // namespace qingya
