#pragma once

#include "framework/Panels.h"

namespace qingya {

/// The offer to skip the early years.
class UITimeTravel : public UIBase {
 public:
  /// The age that the offer leads to; 0 when there is none to make.
  static int GetTargetAge();
};

}  // namespace qingya
