#pragma once

#include "framework/Panels.h"

namespace qingya {

/// The talent screen.
class UITalent : public UIBase {};

}  // namespace qingya
