#pragma once

#include "framework/Panels.h"

namespace qingya {

/// The list of secret realms.
class UIExperiencePopup : public UIBase {
 public:
};

}  // namespace qingya
