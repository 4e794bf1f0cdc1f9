#pragma once

#include <vector>

#include "engine/ui/Button.h"

namespace qingya {

/// On or off. It shows its children named "on" or those named "off".
class Toggle : public Selectable {
 public:
  bool IsOn() const { return isOn; }
  /// Raises `onValueChanged` when the value differs, after the rest of the group has been switched off.
  void SetOn(bool value) { Set(value, true); }
  void SetOnWithoutNotify(bool value) { Set(value, false); }

  void Load(LayoutReader& in) override;
  bool Handles(PointerKind kind) const override { return kind == PointerKind::Click; }
  void OnPointer(PointerKind kind, const PointerEvent& event) override;

  Signal<bool> onValueChanged;

 private:
  void Set(bool value, bool notifies);
  void ShowValue();

  bool isOn = false;
  std::vector<Ref<Node>> onLooks;
  std::vector<Ref<Node>> offLooks;
};

/// Of the toggles below this node at most one is on.
class ToggleGroup : public Component {
 public:
  std::vector<Toggle*> Toggles() const;
  void SetAllTogglesOff();

  void Load(LayoutReader& in) override;

  /// Whether a tap on the toggle that is on switches it off.
  bool allowSwitchOff = false;
};

}  // namespace qingya
