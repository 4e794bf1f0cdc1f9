#pragma once

#include "engine/scene/Node.h"

namespace qingya {

/// The top of the interface: it hands its layers to `UIManager`. Panels that the layout places directly in a
/// layer are registered, hidden.
class UIRoot : public Component {
 public:
  void Load(LayoutReader& in) override;

  Ref<Node> normalRoot;
  Ref<Node> fixedRoot;
  Ref<Node> popupRoot;
  Ref<Node> loadRoot;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
};

}  // namespace qingya
