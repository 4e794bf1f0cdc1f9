/*
 * Finds the nodes that a guide points at by walking a screen's tree by name. A marker holds
 * several names and joins what each one finds into a single target.
 */
#include "meta/guide/GuideMarker.h"

#include "engine/system/Log.h"
#include "engine/ui/LayoutReader.h"

namespace qingya {
namespace {

void Collect(Node& node, const std::string& name, GuideTarget& found) {
  // A hidden node hides its whole subtree from the search.
  if (!node.IsActive()) return;
  // The search does not go below a match, so a node of the same name inside it is not added.
  if (node.name == name) return found.push_back(node);
  for (Node* child : node.Children()) Collect(*child, name, found);
}

}  // namespace

QINGYA_COMPONENT(GuideMarker);

void GuideMarker::Load(LayoutReader& in) {
  if (!in.Read("over", over)) in.Fail("a marker needs the attribute over");
}

GuideTarget GuideMarker::Find(const Component* screen, const std::string& name) {
  GuideTarget found;
  if (screen) Collect(screen->GetNode(), name, found);
  if (found.empty()) Log::Error("the guide's target {} is not on screen", name);
  return found;
}

GuideTarget GuideMarker::TargetOn(const Component* screen) const {
  GuideTarget target;
  // A name that finds nothing is logged and adds nothing; the others still form the target.
  for (const std::string& name : over) std::ranges::copy(Find(screen, name), std::back_inserter(target));
  return target;
}

}  // namespace qingya
