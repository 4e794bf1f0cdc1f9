/*
 * Edits a string through the shared Input, whose focus decides which field the keyboard belongs
 * to. A click stores this node as the focus, and text and keys are ignored by a field that does
 * not have it. Edits go through SetText, which refreshes the display and then notifies; each
 * update refreshes it again so that the caret blinks.
 */
#include "engine/ui/InputField.h"

#include "engine/system/Time.h"
#include "engine/system/Utf8.h"
#include "engine/ui/LayoutReader.h"

namespace qingya {

QINGYA_COMPONENT(InputField);

void InputField::Load(LayoutReader& in) {
  Selectable::Load(in);
  in.Read("limit", characterLimit);
  QINGYA_FIND(in, text, placeholder);
  text->SetRich(false);
}

void InputField::OnCreate() {
  Input::Instance().onText.Add(Bind(this, &InputField::OnText));
  Input::Instance().onKey.Add(Bind(this, &InputField::OnKey));
}

void InputField::SetText(std::string newValue) {
  // Setting the same text again sends no signal, so a listener may write the value back without a
  // loop.
  if (value == newValue) return;
  value = std::move(newValue);
  ShowValue();
  onValueChanged(value);
}

bool InputField::HasFocus() const { return Input::Instance().focus.Get() == &GetNode(); }

void InputField::OnPointer(PointerKind, const PointerEvent&) {
  if (IsInteractable()) Input::Instance().focus = GetNode();
}

void InputField::OnDisable() {
  if (HasFocus()) Input::Instance().focus = nullptr;
}

void InputField::OnText(const std::string& typed) {
  if (!HasFocus()) return;
  std::u32string characters = Utf8::Decode(value + typed);
  // Drops control characters such as tabs and line breaks.
  std::erase_if(characters, [](char32_t code) { return code < ' '; });
  // The limit counts code points, not bytes, and applies to old and new text together.
  SetText(Utf8::Encode(characters.substr(0, characterLimit)));
}

void InputField::OnKey(Key key) {
  if (!HasFocus()) return;
  if (key == Key::Enter) Input::Instance().focus = nullptr;
  if (key != Key::Backspace || value.empty()) return;
  std::u32string characters = Utf8::Decode(value);
  // Removes a whole code point, so a multi-byte character is never cut in half.
  characters.pop_back();
  SetText(Utf8::Encode(characters));
}

void InputField::OnUpdate() { ShowValue(); }

void InputField::ShowValue() {
  placeholder->SetActive(value.empty() && !HasFocus());
  if (!HasFocus()) return text->SetText(value);
  text->SetText(value + "|");
  // The caret stays in the string and is hidden by showing one character less. It shows for the
  // first 0.6 of each unit of time and hides for the other 0.4.
  const bool isCaretDark = std::fmod(Time::RealNow(), 1) > 0.6;
  text->SetVisibleCharacters(text->CharacterCount() - isCaretDark);
}

}  // namespace qingya
