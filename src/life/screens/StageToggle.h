#pragma once

#include "framework/ToggleExt.h"

namespace qingya {

/// A toggle that swaps the nodes "on" and "off" once its listeners have heard of the change.
class StageToggle : public ToggleExt {
 public:
  void Load(LayoutReader& in) override;

 protected:
  void ToggleChanged(bool isOn) override;

 private:
  Ref<Node> off, on;
};

}  // namespace qingya
