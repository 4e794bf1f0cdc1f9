#pragma once

#include "framework/Panels.h"

namespace qingya {

/// The way to the achievements and to the lovers and friends of all lives.
class UIHistoryPanel : public UIBase {};

}  // namespace qingya
