/*
 * Turns touches on an area into the offset of a joystick knob. ScrollPos gathers the touches and
 * hands drags to its ScrollCircle, which lets ScrollView move the content, pulls it back onto the
 * circle and reports the offset. A press that never became a drag has no EndDrag, so ScrollPos
 * also checks each frame whether the pointer has been lifted.
 */
#include "framework/widgets/Joystick.h"

#include "engine/ui/Input.h"
#include "engine/ui/LayoutReader.h"

namespace qingya {

QINGYA_COMPONENT(ScrollCircle);
QINGYA_COMPONENT(ScrollPos);

void ScrollCircle::Load(LayoutReader& in) {
  ScrollView::Load(in);
  GetNode().clipsChildren = false;
}

void ScrollCircle::OnStart() {
  mRadius = GetNode().Size().x / 2;
  pos = GetNode().Parent()->WorldPosition();
}

void ScrollCircle::OnPointer(PointerKind kind, const PointerEvent& event) {
  if (kind == PointerKind::Wheel) return;
  if (kind == PointerKind::BeginDrag) movement = Movement::Unrestricted;
  ScrollView::OnPointer(kind, event);
  if (kind == PointerKind::Drag) {
    contentPostion = Content().Position();
    if (const float length = contentPostion.Length(); length > mRadius) {
      // Scaling keeps the direction: with a radius of 100, (120, 160) has length 200 and becomes
      // (60, 80).
      contentPostion = contentPostion / length * mRadius;
      Content().SetPosition(contentPostion);
    }
    ContentPostionCanage(contentPostion);
  } else if (kind == PointerKind::EndDrag && movement != Movement::Clamped) {
    OnPointerExit();
    movement = Movement::Elastic;
    ContentPostionCanage({});
  }
}

void ScrollCircle::OnPointerExit() {
  GetNode().Parent()->SetWorldPosition(pos);
  ContentPostionCanage({});
}

void ScrollCircle::Stop() {
  ContentPostionCanage({});
  OnPointerExit();
  // Marks the drag as already released: an EndDrag that still follows finds Clamped and neither
  // resets again nor restores Elastic. The next BeginDrag lifts it.
  movement = Movement::Clamped;
  Content().SetPosition({});
}

void ScrollCircle::ResetType() {
  movement = Movement::Elastic;
  elasticity = 0;
}

void ScrollPos::Load(LayoutReader& in) { QINGYA_FIND(in, scrollCircle); }

bool ScrollPos::Handles(PointerKind kind) const {
  using enum PointerKind;
  return kind == Down || kind == BeginDrag || kind == Drag || kind == EndDrag;
}

void ScrollPos::OnPointer(PointerKind kind, const PointerEvent& event) {
  if (isTrace) return;
  if (kind == PointerKind::Down) {
    if (!std::exchange(isPointer, true)) DownAction();
    return;
  }
  scrollCircle->OnPointer(kind, event);
  if (kind == PointerKind::EndDrag) isPointer = false;
}

void ScrollPos::OnUpdate() {
  if (!isPointer || Input::Instance().IsPointerDown()) return;
  scrollCircle->OnPointerExit();
  isPointer = false;
}

}  // namespace qingya
