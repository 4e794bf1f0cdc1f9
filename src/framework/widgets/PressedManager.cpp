/*
 * Tells a long press from a tap by polling a single clock, lastIsDownTime. A Down event starts it,
 * OnUpdate restarts it at each stage of the press, and Up or enabling the component clears the
 * flags.
 */
#include "framework/widgets/PressedManager.h"

#include "engine/system/Time.h"
#include "engine/ui/LayoutReader.h"

namespace qingya {

QINGYA_COMPONENT(PressedManager);

void PressedManager::Load(LayoutReader& in) {
  in.Choose("pressedType", type, {{"once", PressedType::once}, {"continuous", PressedType::continuous}});
  in.Read("delay", delay);
  in.Read("continuousDelay", continuousDelay);
}

bool PressedManager::Handles(PointerKind kind) const {
  return kind == PointerKind::Down || kind == PointerKind::Up || kind == PointerKind::Exit;
}

void PressedManager::OnPointer(PointerKind kind, const PointerEvent&) {
  if (kind == PointerKind::Down) {
    downAction();
    isDown = true;
    lastIsDownTime = Time::Now();
  } else if (kind == PointerKind::Up) {
    upAction();
    ForgetPress();
  } else {
    exitAction();
  }
}

void PressedManager::OnUpdate() {
  if (!isDown || pressedAction.IsEmpty()) return;
  if (Time::Now() - lastIsDownTime > static_cast<double>(delay)) {
    isPresseding = true;
    if (type == PressedType::once && !std::exchange(isOnce, true)) pressedAction();
    lastIsDownTime = Time::Now();
  }
  // With delays of 0.2 and 0.1, a continuous press first fires after about 0.3, then about every
  // 0.1. Each repeat restarts the clock before it can reach `delay` again.
  if (isPresseding && Time::Now() - lastIsDownTime > static_cast<double>(continuousDelay)) {
    if (type == PressedType::continuous) pressedAction();
    lastIsDownTime = Time::Now();
  }
}

}  // namespace qingya
