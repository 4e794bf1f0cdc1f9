#pragma once

#include "engine/ui/ScrollView.h"

namespace qingya {

/// A joystick: a scroll view whose content is the knob, kept within half the view's width of the centre.
class ScrollCircle : public ScrollView {
 public:
  Vec2 ContentPostion() const { return contentPostion; }
  /// Lets go of the knob from code.
  void Stop();
  /// From now on the knob snaps back at once.
  void ResetType();
  /// Puts the joystick's parent back where it started.
  void OnPointerExit();

  void Load(LayoutReader& in) override;
  void OnPointer(PointerKind kind, const PointerEvent& event) override;

  /// Every movement of the knob, and (0, 0) on release.
  Signal<Vec2> ContentPostionCanage;

 protected:
  void OnStart() override;

 private:
  float mRadius = 0;
  Vec2 contentPostion;
  Vec2 pos;
};

/// A touch area that feeds the joystick named "scrollCircle" below it.
class ScrollPos : public Component {
 public:
  void Open() { GetNode().inputMode = InputMode::Normal; }
  void Close() { GetNode().inputMode = InputMode::Transparent; }
  /// While tracing, the area ignores touches.
  void SetIsTrace(bool value) { isTrace = value; }

  void Load(LayoutReader& in) override;
  bool Handles(PointerKind kind) const override;
  void OnPointer(PointerKind kind, const PointerEvent& event) override;

  Action DownAction;

 protected:
  void OnUpdate() override;

 private:
  Ref<ScrollCircle> scrollCircle;
  bool isPointer = false;
  bool isTrace = false;
};

}  // namespace qingya
