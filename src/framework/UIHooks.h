#pragma once

#include <string>

#include "framework/Singleton.h"

namespace qingya {

/// What the framework needs of the layers above it. Start-up connects these.
struct UIHooks : CSingleton<UIHooks> {
  Callback<const std::string&> showToast;
  Action playClick;
  /// A panel whose layout cannot be built: its class, and the file at fault as a player finds it.
  Callback<const std::string&, const std::string&> tellBrokenPanel;
};

}  // namespace qingya
