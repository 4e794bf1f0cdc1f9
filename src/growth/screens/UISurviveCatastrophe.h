#pragma once

#include "framework/Panels.h"

namespace qingya {

/// The tribulation between two realms.
class UISurviveCatastrophe : public UIBase {
 public:
  /// Starts the current node's thunder series; `num` is its whole damage, a negative number.
  void Thunder(int num);
};

}  // namespace qingya
