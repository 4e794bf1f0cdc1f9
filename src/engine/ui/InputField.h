#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"

namespace qingya {

/// Text that the player types at the end of, shown in the child "text"; "placeholder" shows while it is
/// empty.
class InputField : public Selectable {
 public:
  const std::string& GetText() const { return value; }
  void SetText(std::string newValue);

  void Load(LayoutReader& in) override;
  bool Handles(PointerKind kind) const override { return kind == PointerKind::Click; }
  void OnPointer(PointerKind kind, const PointerEvent& event) override;

  Signal<const std::string&> onValueChanged;

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  bool HasFocus() const;
  void OnText(const std::string& typed);
  void OnKey(Key key);
  void ShowValue();

  std::string value;
  int characterLimit = 200;
  Ref<Text> text;
  Ref<Node> placeholder;
};

}  // namespace qingya
