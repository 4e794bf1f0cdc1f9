#pragma once

#include "framework/Panels.h"

namespace qingya {

/// The offer of three blessings.
class UIExperienceBless : public UIBase {
 public:
  void Init(std::vector<float>) {}
};

}  // namespace qingya
