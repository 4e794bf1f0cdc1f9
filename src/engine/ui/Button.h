#pragma once

#include "engine/scene/Node.h"

namespace qingya {

/// A control that can be switched off: it then looks faint, and swallows taps without answering them.
class Selectable : public Component {
 public:
  bool IsInteractable() const { return isInteractable; }
  void SetInteractable(bool value);

  void Load(LayoutReader& in) override;

 private:
  bool isInteractable = true;
  float disabledAlpha = 0.55f;
};

class Button : public Selectable {
 public:
  bool Handles(PointerKind kind) const override { return kind == PointerKind::Click; }
  void OnPointer(PointerKind kind, const PointerEvent& event) override;

  Signal<> onClick;
};

}  // namespace qingya
