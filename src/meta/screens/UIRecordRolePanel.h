#pragma once

#include "framework/Panels.h"

namespace qingya {

/// The directory of lovers or friends.
class UIRecordRolePanel : public MonoBase {
 public:
  void UpdateUI(bool isLove);
};

}  // namespace qingya
