#pragma once

#include "framework/Panels.h"

namespace qingya {

/// The hand-seal game.
class UIHandGame : public UIBase {
 public:
  void SetEndAction(Action action) { endAction = std::move(action); }

 private:
  Action endAction;
};

}  // namespace qingya
