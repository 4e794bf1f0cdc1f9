/*
 * Keeps the tree of nodes and carries changes of activity and layout through it. Activity is
 * pushed down at once: a new switch or parent marks the whole subtree, then syncs its components,
 * children first. Layout is only marked, up through the ancestors, until UpdateLayout follows the
 * marks down and arranges children before their parent. Destroy merely queues a node with the
 * scene, which runs the destroy steps later.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/system/Log.h"

namespace qingya {

std::vector<Node*> Node::Children() const {
  std::vector<Node*> list;
  list.reserve(children.size());
  for (const auto& child : children) list.push_back(child.get());
  return list;
}

Node& Node::AddChild(std::string childName) { return AddChild(std::make_unique<Node>(std::move(childName))); }

Node& Node::AddChild(std::unique_ptr<Node> child) {
  Node& added = *children.emplace_back(std::move(child));
  added.parent = this;
  // The new parent may differ in size, so whatever stretches below this node is stale too.
  added.InvalidateStretchedChildren();
  added.InvalidateLayout();
  added.SyncActivity();
  return added;
}

// Needs a parent. The activity flags stay as they were, and AddChild compares them with the new
// parent, so a move between two active parents disables nothing.
std::unique_ptr<Node> Node::Detach() {
  const auto slot = parent->children.begin() + SiblingIndex();
  auto self = std::move(*slot);
  parent->children.erase(slot);
  parent->InvalidateLayout();
  parent = nullptr;
  return self;
}

void Node::SetParent(Node& newParent) {
  // Checked before detaching, since a node put below itself would own itself in a cycle.
  if (newParent.IsWithin(*this)) throw std::logic_error(name + " cannot be its own descendant");
  newParent.AddChild(Detach());
}

int Node::SiblingIndex() const {
  if (!parent) return 0;
  const auto found = std::ranges::find(parent->children, this, &std::unique_ptr<Node>::get);
  return static_cast<int>(found - parent->children.begin());
}

void Node::SetSiblingIndex(int index) {
  Node& owner = *parent;
  auto self = Detach();
  parent = &owner;
  // The index counts without this node, which is already out: among 3 children, SetAsLastSibling
  // passes 3 and the clamp makes it 2.
  owner.children.insert(owner.children.begin() + std::clamp(index, 0, owner.ChildCount()), std::move(self));
}

void Node::SetAsLastSibling() { SetSiblingIndex(parent->ChildCount()); }

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

// Depth first, so a match deep under the first child wins over a second child of that name.
Node* Node::Find(std::string_view wanted) const {
  for (const auto& child : children) {
    if (child->name == wanted) return child.get();
    if (Node* found = child->Find(wanted)) return found;
  }
  return nullptr;
}

void Node::Destroy() {
  if (std::exchange(isDestroyed, true)) return;
  if (parent) parent->InvalidateLayout();
  Scene::Instance().doomed.emplace_back(this);
}

void Node::DestroyChildren() {
  for (const auto& child : children) child->Destroy();
}

void Node::RunDestroySteps() {
  isDestroyed = true;
  for (std::size_t i = 0; i < components.size(); ++i) {
    Component& component = *components[i];
    if (component.isCreated) Log::Guard("destroying: ", [&] { component.OnDestroy(); });
  }
  for (Node* child : Children()) {
    // A destroy step may have moved the child to another parent.
    if (child->parent == this) child->RunDestroySteps();
  }
}

void Node::SetActive(bool value) {
  if (isActive == value) return;
  isActive = value;
  InvalidateLayout();
  SyncActivity();
}

// The whole subtree is marked before any component hears of it, so every step sees a consistent scene.
void Node::SyncActivity() {
  if (isActiveInHierarchy == (isActive && parent && parent->isActiveInHierarchy)) return;
  MarkActivity();
  SyncComponents();
}

void Node::MarkActivity() {
  isActiveInHierarchy = isActive && parent && parent->isActiveInHierarchy;
  for (const auto& child : children) child->MarkActivity();
}

void Node::SyncComponents() {
  for (Node* child : Children()) child->SyncComponents();
  for (std::size_t i = 0; i < components.size(); ++i) components[i]->Sync();
}

Component& Node::AddComponent(std::unique_ptr<Component> component) {
  Component& added = *components.emplace_back(std::move(component));
  added.attachedNode = this;
  InvalidateLayout();
  // On an active node this runs OnCreate and OnEnable before returning, so the node must be
  // attached by now.
  added.Sync();
  return added;
}

Vec2 Node::AnchorPoint() const {
  // With anchors at 0 and 1 and a pivot of 0.25, the point lies at 0.25 of the parent's rectangle.
  return parent ? parent->LocalRect().At(anchorMin + (anchorMax - anchorMin) * pivot) : Vec2{};
}

void Node::SetWorldPosition(Vec2 value) { SetLocalPosition(parent ? parent->WorldToLocal(value) : value); }

void Node::SetSize(Vec2 size) {
  if (size == Size()) return;
  // In a parent 200 wide with anchors at 0 and 1, a width of 180 is stored as -20, so a parent of
  // 300 gives 280.
  ownSize = size - Stretch();
  InvalidateStretchedChildren();
  InvalidateLayout();
}

void Node::SetPivot(Vec2 value) {
  pivot = value;
  InvalidateLayout();
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin = min;
  anchorMax = max;
  InvalidateStretchedChildren();
  InvalidateLayout();
}

Rect Node::LocalRect() const {
  const Vec2 size = Size();
  const Vec2 min = size * pivot * -1;
  return {min, min + size};
}

Transform Node::WorldTransform() const {
  return parent ? parent->WorldTransform() * LocalTransform() : LocalTransform();
}

void Node::InvalidateLayout() {
  // UpdateLayout enters only marked nodes, so without marks on its ancestors this one would not be
  // reached from the root.
  for (Node* node = this; node; node = node->parent) node->needsLayout = true;
}

void Node::InvalidateStretchedChildren() {
  for (const auto& child : children) {
    if (!child->IsStretched()) continue;
    child->needsLayout = true;
    child->InvalidateStretchedChildren();
  }
}

void Node::UpdateLayout() {
  // Arranging can resize a child, which then has to wrap its text again; a few passes settle that.
  constexpr int kMaxPasses = 4;
  for (int pass = 0; needsLayout && pass < kMaxPasses; ++pass) {
    for (std::size_t i = 0; i < children.size(); ++i) {
      // An inactive child keeps its mark, and SetActive marks its ancestors again when it is
      // switched on.
      if (children[i]->isActive) children[i]->UpdateLayout();
    }
    // Cleared before arranging, so that a request made by Arrange leads to another pass.
    needsLayout = false;
    for (std::size_t i = 0; i < components.size(); ++i) {
      if (components[i]->IsEnabled()) components[i]->Arrange();
    }
    for (const auto& child : children) needsLayout |= child->isActive && child->needsLayout;
  }
}

}  // namespace qingya
