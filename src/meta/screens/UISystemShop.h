#pragma once

#include "framework/Panels.h"

namespace qingya {

/// The draw shop between lives.
class UISystemShop : public UIBase {};

}  // namespace qingya
