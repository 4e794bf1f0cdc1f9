#pragma once

#include "engine/scene/Node.h"

namespace qingya {

enum class PressedType { once = 0, continuous = 1 };

/// Detects a long press on its node, once or again and again while it lasts.
class PressedManager : public Component {
 public:
  void AddDownAction(Action action) { downAction.Add(std::move(action)); }
  void AddUpAction(Action action) { upAction.Add(std::move(action)); }
  void AddExitAction(Action action) { exitAction.Add(std::move(action)); }
  void AddPressedAction(Action action) { pressedAction.Add(std::move(action)); }
  void RemovePressedAction(const Action& action) { pressedAction.Remove(action); }

  void Load(LayoutReader& in) override;
  bool Handles(PointerKind kind) const override;
  void OnPointer(PointerKind kind, const PointerEvent& event) override;

 protected:
  void OnEnable() override { ForgetPress(); }
  void OnUpdate() override;

 private:
  void ForgetPress() { isPresseding = isDown = isOnce = false; }

  Signal<> downAction, upAction, pressedAction, exitAction;
  PressedType type = PressedType::once;
  float delay = 0.2f;
  /// Must be shorter than `delay`, which restarts the same clock.
  float continuousDelay = 0.1f;
  bool isPresseding = false;
  bool isDown = false;
  bool isOnce = false;
  double lastIsDownTime = 0;
};

}  // namespace qingya
