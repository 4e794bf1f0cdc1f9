#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace qingya {

/// A value from 0 to 1, set by dragging the child "handle" along the image "fill".
class Slider : public Selectable {
 public:
  float Value() const { return value; }
  /// Raises `onValueChanged` when the value differs.
  void SetValue(float newValue);
  void SetValueWithoutNotify(float newValue);

  void Load(LayoutReader& in) override;
  void Arrange() override;
  bool Handles(PointerKind kind) const override {
    return kind == PointerKind::Down || kind == PointerKind::Drag;
  }
  void OnPointer(PointerKind kind, const PointerEvent& event) override;

  Signal<float> onValueChanged;

 private:
  float value = 0;
  Ref<Image> fill;
  Ref<Node> handle;
};

}  // namespace qingya
