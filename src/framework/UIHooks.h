#pragma once

#include <string>

#include "framework/Singleton.h"

namespace qingya {

/// What the framework needs of the layers above it. Start-up connects these.
struct UIHooks : CSingleton<UIHooks> {
  Callback<const std::string&> showToast;
  Action playClick;
};

}  // namespace qingya
