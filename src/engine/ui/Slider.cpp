/*
 * Keeps a value between 0 and 1 in step with a fill image and a handle. Pointer input and SetValue
 * both go through SetValueWithoutNotify, which clamps and rearranges.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/LayoutReader.h"

namespace qingya {

QINGYA_COMPONENT(Slider);

void Slider::Load(LayoutReader& in) {
  Selectable::Load(in);
  in.Read("value", value);
  QINGYA_FIND(in, fill, handle);
}

void Slider::SetValue(float newValue) {
  const float before = value;
  SetValueWithoutNotify(newValue);
  // Compares after clamping, so setting 1.5 on a slider already at 1 raises nothing.
  if (value != before) onValueChanged(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
  value = std::clamp(newValue, 0.f, 1.f);
  Arrange();
}

void Slider::Arrange() {
  const Node& track = fill->GetNode();
  fill->SetFillAmount(value);
  // The track's transform takes the point into the space of the fill's parent.
  handle->SetLocalPosition(track.LocalTransform()(track.LocalRect().At({value, 0.5f})));
}

void Slider::OnPointer(PointerKind, const PointerEvent& event) {
  const Node& track = fill->GetNode();
  if (IsInteractable())
    SetValue((track.WorldToLocal(event.position).x - track.LocalRect().min.x) / track.Size().x);
}

}  // namespace qingya
