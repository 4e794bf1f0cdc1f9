/*
 * Passes clicks on to onClick while the control is interactable, and shows the switched-off state
 * through the node's alpha.
 */
#include "engine/ui/Button.h"

#include "engine/ui/LayoutReader.h"

namespace qingya {

QINGYA_COMPONENT(Button);

void Selectable::SetInteractable(bool value) {
  if (std::exchange(isInteractable, value) != value) GetNode().SetAlpha(value ? 1 : disabledAlpha);
}

void Selectable::Load(LayoutReader& in) {
  // Read first, because SetInteractable below may apply it at once.
  in.Read("disabledAlpha", disabledAlpha);
  if (bool value; in.Read("interactable", value)) SetInteractable(value);
}

void Button::OnPointer(PointerKind, const PointerEvent&) {
  if (IsInteractable()) onClick();
}

}  // namespace qingya
