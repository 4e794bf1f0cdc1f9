#pragma once

#include "framework/Panels.h"

namespace qingya {

class InputField;
class ToggleGroup;

/// The feedback form. It thanks the player; nothing is sent anywhere.
class UIComplainPopup : public UIBase {
 public:
  void Refresh() override;
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;

 private:
  void Confirm();

  Ref<ButtonExt> confirm, close;
  Ref<ToggleGroup> group;
  Ref<InputField> inputField;
};

}  // namespace qingya
