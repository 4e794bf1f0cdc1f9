#pragma once

#include "framework/Panels.h"

namespace qingya {

/// The current task, its progress and its reward.
class UITaskPanel : public MonoBase {
 public:
  void UpdateUI();
};

}  // namespace qingya
