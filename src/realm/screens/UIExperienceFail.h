#pragma once

#include "framework/Panels.h"

namespace qingya {

/// The defeat in a secret realm.
class UIExperienceFail : public UIBase {
 public:
  void Init(int) {}
};

}  // namespace qingya
