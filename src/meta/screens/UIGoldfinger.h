#pragma once

#include "framework/Panels.h"

namespace qingya {

/// The system screen of a life: its shop, its merchant and the current task.
class UIGoldfinger : public UIBase {};

}  // namespace qingya
