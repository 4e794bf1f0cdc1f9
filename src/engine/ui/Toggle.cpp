/*
 * Switches a value on and off, shows the matching looks, and keeps toggles under a common group
 * exclusive. A click and both public setters end in Set, which turns the others off before it
 * reports its own change. The group holds no list but walks its nodes on each request.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/LayoutReader.h"

namespace qingya {
namespace {

void CollectToggles(const Node& parent, std::vector<Toggle*>& toggles) {
  for (Node* child : parent.Children()) {
    // A nested group keeps its whole subtree to itself, including a toggle on its own node.
    if (child->GetComponent<ToggleGroup>()) continue;
    if (auto* toggle = child->GetComponent<Toggle>()) toggles.push_back(toggle);
    CollectToggles(*child, toggles);
  }
}

}  // namespace

QINGYA_COMPONENT(Toggle);
QINGYA_COMPONENT(ToggleGroup);

void Toggle::Load(LayoutReader& in) {
  Selectable::Load(in);
  in.Read("isOn", isOn);
  in.FindOptional("on", onLooks);
  in.FindOptional("off", offLooks);
  ShowValue();
}

void Toggle::OnPointer(PointerKind, const PointerEvent&) {
  const auto* group = GetNode().GetComponentInParent<ToggleGroup>();
  const bool isHeldOn = isOn && group && !group->allowSwitchOff;
  if (IsInteractable() && !isHeldOn) SetOn(!isOn);
}

void Toggle::Set(bool value, bool notifies) {
  // Stored before the others are told, so their listeners already see this toggle on. Toggles that
  // are off return here without an event.
  if (std::exchange(isOn, value) == value) return;
  ShowValue();
  if (const auto* group = GetNode().GetComponentInParent<ToggleGroup>(); group && value) {
    for (Toggle* other : group->Toggles()) {
      if (other != this) other->Set(false, notifies);
    }
  }
  if (notifies) onValueChanged(value);
}

void Toggle::ShowValue() {
  for (const Ref<Node>& look : onLooks) look->SetActive(isOn);
  for (const Ref<Node>& look : offLooks) look->SetActive(!isOn);
}

void ToggleGroup::Load(LayoutReader& in) { in.Read("allowSwitchOff", allowSwitchOff); }

std::vector<Toggle*> ToggleGroup::Toggles() const {
  std::vector<Toggle*> toggles;
  CollectToggles(GetNode(), toggles);
  return toggles;
}

void ToggleGroup::SetAllTogglesOff() {
  // Works even without allowSwitchOff, which only OnPointer checks.
  for (Toggle* toggle : Toggles()) toggle->SetOn(false);
}

}  // namespace qingya
