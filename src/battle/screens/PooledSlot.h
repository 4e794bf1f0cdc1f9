#pragma once

#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace qingya {

/// Room for one pooled object that shows while some state lasts: an aura, a shield, an icon. One that is
/// hidden before it has loaded never appears.
class PooledSlot {
 public:
  /// Nothing happens while one is shown or on its way.
  void Show(const std::string& key, NodeArg parent, const Callback<Node&>& arrived);
  void Hide();

 private:
  std::unique_ptr<Object> request;
  Ref<Node> instance;
};

}  // namespace qingya
