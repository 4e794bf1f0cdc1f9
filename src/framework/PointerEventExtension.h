#pragma once

#include <map>

#include "engine/scene/Node.h"

namespace qingya {

using PointerCallback = Callback<const PointerEvent&>;

/// Holds at most one callback for each kind of pointer event on its node.
class PointerEventLingger : public Component {
 public:
  void Set(PointerKind kind, PointerCallback callback) { slots[kind] = std::move(callback); }

  bool Handles(PointerKind kind) const override { return slots.contains(kind); }
  void OnPointer(PointerKind kind, const PointerEvent& event) override { slots[kind](event); }

 private:
  std::map<PointerKind, PointerCallback> slots;
};

/// Makes any node answer the pointer. A second callback for the same kind replaces the first.
inline void AddPointerEventLingger(NodeArg target, PointerKind triggerType, PointerCallback callback) {
  target->GetOrAddComponent<PointerEventLingger>().Set(triggerType, std::move(callback));
}

}  // namespace qingya
