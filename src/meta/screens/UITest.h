#pragma once

#include <vector>

#include "framework/Panels.h"
#include "meta/DeveloperCommands.h"

namespace qingya {

class Dropdown;
class InputField;

/// One row of the developer panel: a button, and the inputs that it hands to its command.
class TestItem : public MonoBase {
 public:
  void Init(DeveloperCommands::Command command);
  void Load(LayoutReader& in) override;

 private:
  DeveloperCommands::Arguments ReadInputs() const;

  Ref<ButtonExt> button;
  Ref<InputField> input, input2;
  Ref<Dropdown> dropdown;
};

/// The developer panel. No screen leads to it.
class UITest : public UIBase {
 public:
  /// From now on F12 opens the panel. Only a developer's build calls this.
  static void OpenOnKey();

  void Show() override;
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;

 private:
  std::vector<Ref<TestItem>> itemGroup;
  Ref<ButtonExt> close;
};

}  // namespace qingya
