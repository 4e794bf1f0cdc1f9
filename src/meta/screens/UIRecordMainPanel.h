#pragma once

#include "framework/Panels.h"

namespace qingya {

/// The mood and the main-line events of this life.
class UIRecordMainPanel : public MonoBase {
 public:
  void UpdateUI();
};

}  // namespace qingya
