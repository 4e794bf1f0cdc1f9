/*
 * Shows the chosen option in a label and, on a tap, builds a list of all options under the scene
 * root. The list reference doubles as the open state, so a second tap does not open another.
 * Picking an item goes through SetValue, which raises onValueChanged.
 */
#include "engine/ui/Dropdown.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"

namespace qingya {

QINGYA_COMPONENT(Dropdown);

void Dropdown::Load(LayoutReader& in) {
  Selectable::Load(in);
  QINGYA_FIND(in, label);
  in.Read("options", options);
  ShowValue();
}

void Dropdown::SetOptions(std::vector<std::string> texts) {
  options = std::move(texts);
  value = 0;
  ShowValue();
}

void Dropdown::SetValue(int index) {
  // The range is checked before the exchange, so a bad index is never stored. Choosing the current
  // option again raises no signal.
  if (index < 0 || index >= std::ssize(options) || std::exchange(value, index) == index) return;
  ShowValue();
  onValueChanged(value);
}

void Dropdown::ShowValue() { label->SetText(options.empty() ? std::string() : options[value]); }

void Dropdown::OnPointer(PointerKind, const PointerEvent&) {
  if (IsInteractable() && !list) Open();
}

void Dropdown::Open() {
  list = Layout::Instantiate("DropdownList", Scene::Instance().Root());
  if (!list) return;
  list->GetOrAddComponent<Button>().onClick.Add(Bind(this, &Dropdown::Close));
  Node& items = list->Child(0);
  items.SetWidth(GetNode().Size().x);
  for (int i = 0; i < std::ssize(options); ++i) {
    Node* item = Layout::Instantiate("DropdownItem", items);
    if (!item) continue;
    item->GetOrAddComponent<Text>().SetText(options[i]);
    item->GetOrAddComponent<Button>().onClick.Add(Bind(this, [this, i] {
      // Closed first, so that handlers of the change find no open list.
      Close();
      SetValue(i);
    }));
  }
  // Below the control, or as far up as it takes to stay on the screen.
  list->UpdateLayout();
  const Rect own = GetNode().WorldRect();
  items.SetPivot({0.5f, 1});
  // With the pivot on the top edge, y is the top of the items. For a canvas bottom of -360, items
  // 300 high and a control ending at -200, the top goes to -60.
  items.SetWorldPosition({own.Center().x, std::max(own.min.y, kCanvasRect.min.y + items.Size().y)});
}

void Dropdown::Close() {
  if (list) std::exchange(list, nullptr)->Destroy();
}

}  // namespace qingya
