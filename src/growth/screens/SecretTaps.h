#pragma once

#include "engine/scene/Node.h"

namespace qingya {

/// An easter egg: counts the taps on its node, even while a control there is switched off, and answers the
/// last of them, once. The attribute `taps` says how many it takes.
class SecretTaps : public Component {
 public:
  /// Does nothing in a game without easter eggs.
  void Arm(Action secret);

  void Load(LayoutReader& in) override;
  bool Handles(PointerKind kind) const override { return kind == PointerKind::Click; }
  void OnPointer(PointerKind kind, const PointerEvent& event) override;

 private:
  Action openAction;
  int clickCount = 5;
};

}  // namespace qingya
