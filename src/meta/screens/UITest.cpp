/*
 * A developer panel that binds each row to the command at the same index. Pressing a row's button
 * gathers its inputs as two texts and runs the command with them. F12 opens the panel once
 * OpenOnKey has been called.
 */
#include "meta/screens/UITest.h"

#include "engine/ui/Dropdown.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"

namespace qingya {
namespace {

constexpr float kCloseDelay = 1;

}  // namespace

QINGYA_COMPONENT(TestItem);
QINGYA_COMPONENT(UITest);

void TestItem::Load(LayoutReader& in) {
  QINGYA_FIND(in, button);
  in.FindOptional("input", input);
  in.FindOptional("input2", input2);
  in.FindOptional("dropdown", dropdown);
}

void TestItem::Init(DeveloperCommands::Command command) {
  // The inputs are read at the press, so the command gets what is typed then.
  button->onClick.Add(Bind(this, [this, command] { command(ReadInputs()); }));
}

DeveloperCommands::Arguments TestItem::ReadInputs() const {
  const std::string typed = input ? input->GetText() : "";
  // A second input takes precedence over a dropdown. The dropdown's choice comes first and counts
  // from 1: index 2 with "50" typed gives {"3", "50"}.
  if (input2) return {typed, input2->GetText()};
  if (dropdown) return {std::to_string(dropdown->Value() + 1), typed};
  return {typed, ""};
}

void UITest::OpenOnKey() {
  Input::Instance().onKey.Add([](Key key) {
    if (key == Key::F12) UIManager::ShowAsynPopUp<UITest>();
  });
}

void UITest::Load(LayoutReader& in) {
  UIBase::Load(in);
  QINGYA_FIND(in, itemGroup, close);
  // OnCreate walks the rows and uses the same index in the command list, so both must have the
  // same length and order.
  if (itemGroup.size() != DeveloperCommands::All().size()) in.Fail("every command needs one row");
}

void UITest::OnCreate() {
  for (std::size_t row = 0; row < itemGroup.size(); ++row)
    itemGroup[row]->Init(DeveloperCommands::All()[row]);
  close->onClick.Add(Bind(this, &UITest::Hide));
}

void UITest::Show() {
  UIBase::Show();
  // Close stays disabled for the first second of every showing.
  close->SetInteractable(false);
  After(kCloseDelay, Bind(this, [this] { close->SetInteractable(true); }));
}

}  // namespace qingya
