#pragma once

#include "framework/Panels.h"

namespace qingya {

/// The shop of a secret realm.
class UIExperienceDramaShop : public UIBase {
 public:
};

}  // namespace qingya
