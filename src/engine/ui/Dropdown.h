#pragma once

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace qingya {

/// One of several texts, shown in the child "label". A tap lists them above everything else, with the
/// layouts "DropdownList" and "DropdownItem".
class Dropdown : public Selectable {
 public:
  void SetOptions(std::vector<std::string> texts);
  /// The index of the chosen option.
  int Value() const { return value; }
  void SetValue(int index);

  void Load(LayoutReader& in) override;
  bool Handles(PointerKind kind) const override { return kind == PointerKind::Click; }
  void OnPointer(PointerKind kind, const PointerEvent& event) override;

  Signal<int> onValueChanged;

 protected:
  void OnDisable() override { Close(); }

 private:
  void Open();
  void Close();
  void ShowValue();

  std::vector<std::string> options;
  int value = 0;
  Ref<Text> label;
  Ref<Node> list;
};

}  // namespace qingya
