#pragma once

#include "framework/Panels.h"

namespace qingya {

/// The wizard on which every life begins.
class UIRoleCreation : public UIBase {};

}  // namespace qingya
