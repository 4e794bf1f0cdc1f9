/*
 * Finds the layers on load, registers the panels placed in them on creation, and clears
 * `UIManager` on destruction, whose static state would otherwise go on referring to this
 * interface.
 */
#include "framework/UIRoot.h"

#include "engine/ui/LayoutReader.h"
#include "framework/UIManager.h"

namespace qingya {

QINGYA_COMPONENT(UIRoot);

void UIRoot::Load(LayoutReader& in) { QINGYA_FIND(in, normalRoot, fixedRoot, popupRoot, loadRoot); }

void UIRoot::OnCreate() {
  std::vector<UIBase*> placed;
  for (const Node* layer : GetNode().Children()) {
    for (const Node* child : layer->Children()) {
      if (auto* panel = child->GetComponent<UIBase>()) placed.push_back(panel);
    }
  }
  UIManager::Init(*this, placed);
}

void UIRoot::OnDestroy() { UIManager::Clear(); }

}  // namespace qingya
