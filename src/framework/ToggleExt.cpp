/*
 * Turns changes of the engine's toggle into two signals: the tab index when it comes on, and the
 * new state on every change.
 */
#include "framework/ToggleExt.h"

#include "framework/PointerEventExtension.h"
#include "framework/UIHooks.h"

namespace qingya {

QINGYA_COMPONENT(ToggleExt);

void ToggleExt::Load(LayoutReader&) { toggle = GetNode().GetOrAddComponent<Toggle>(); }

void ToggleExt::OnStart() {
  toggle->onValueChanged.Add(Bind(this, &ToggleExt::ToggleChanged));
  AddPointerEventLingger(this, PointerKind::Click, [] { UIHooks::Instance().playClick(); });
}

void ToggleExt::InitIndex(int newIndex, Callback<int> listener) {
  index = newIndex;
  AddSelectListener(std::move(listener));
}

void ToggleExt::ToggleChanged(bool isOn) {
  // When the toggle comes on, selection is reported before the change.
  if (isOn) SelectAction();
  toggleChanged(isOn);
}

}  // namespace qingya
