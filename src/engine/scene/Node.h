#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/system/Geometry.h"

namespace qingya {

/// How a node and everything below it answer the pointer.
enum class InputMode {
  Normal,
  /// Still covers what lies beneath, but does nothing.
  Inert,
  /// As if it were not there.
  Transparent,
};

/// An object of the scene: a named rectangle with children and components. Its parent owns it.
///
/// The rectangle hangs from an anchor, a point of the parent's rectangle given as fractions. Where the two
/// anchors differ on an axis the node stretches with its parent, and its own size is added to the stretch.
/// "World" coordinates are those of the canvas.
class Node final : public Object {
 public:
  explicit Node(std::string nodeName = {}) : name(std::move(nodeName)) {}

  // The tree.
  Node* Parent() const { return parent; }
  int ChildCount() const { return static_cast<int>(children.size()); }
  Node& Child(int index) const { return *children.at(index); }
  /// A copy of the list, so the tree may change while it is walked.
  std::vector<Node*> Children() const;
  Node& AddChild(std::string name = {});
  Node& AddChild(std::unique_ptr<Node> child);
  /// Makes this the last child of `newParent`. Its position is kept as it reads, not as it shows.
  void SetParent(Node& newParent);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  bool IsWithin(const Node& ancestor) const;
  /// The first node of that name below this one; null when there is none.
  Node* Find(std::string_view name) const;

  /// Frees the node and all below it at the end of the frame. It takes no more input from now on.
  void Destroy();
  void DestroyChildren();
  bool IsDestroyed() const { return isDestroyed; }

  void SetActive(bool isActive);
  bool IsActive() const { return isActive; }
  bool IsActiveInHierarchy() const { return isActiveInHierarchy; }

  // Components.
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
  Component& AddComponent(std::unique_ptr<Component> component);
  template <class T>
  T& AddComponent() {
    return static_cast<T&>(AddComponent(std::make_unique<T>()));
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& component : components) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  T& GetOrAddComponent() {
    T* existing = GetComponent<T>();
    return existing ? *existing : AddComponent<T>();
  }
  /// On this node or the nearest ancestor.
  template <class T>
  T* GetComponentInParent() const {
    T* own = GetComponent<T>();
    return own || !parent ? own : parent->GetComponentInParent<T>();
  }
  /// On this node or the first one below it, active or not.
  template <class T>
  T* GetComponentInChildren() const {
    T* match = GetComponent<T>();
    for (auto child = children.begin(); !match && child != children.end(); ++child) {
      match = (*child)->template GetComponentInChildren<T>();
    }
    return match;
  }

  // The rectangle.
  /// Where the pivot is, measured from the anchor: the layout's `pos`.
  Vec2 Position() const { return position; }
  void SetPosition(Vec2 value) { position = value; }
  void SetX(float x) { position.x = x; }
  void SetY(float y) { position.y = y; }
  /// Where the pivot is, measured from the parent's pivot.
  Vec2 LocalPosition() const { return AnchorPoint() + position; }
  void SetLocalPosition(Vec2 value) { position = value - AnchorPoint(); }
  Vec2 WorldPosition() const { return WorldTransform().origin; }
  void SetWorldPosition(Vec2 value);

  Vec2 Size() const { return Stretch() + ownSize; }
  void SetSize(Vec2 size);
  void SetWidth(float width) { SetSize({width, Size().y}); }
  void SetHeight(float height) { SetSize({Size().x, height}); }
  Vec2 Pivot() const { return pivot; }
  void SetPivot(Vec2 value);
  void SetAnchors(Vec2 min, Vec2 max);
  bool IsStretched() const { return anchorMin != anchorMax; }
  /// Whether the layout left the width or height at 0, which means "as large as the content".
  bool HasOpenWidth() const { return ownSize.x == 0 && anchorMin.x == anchorMax.x; }
  bool HasOpenHeight() const { return ownSize.y == 0 && anchorMin.y == anchorMax.y; }
  /// The share of the parent that the node stretches over on each axis.
  Vec2 AnchorSpan() const { return anchorMax - anchorMin; }

  Vec2 Scale() const { return scale; }
  void SetScale(Vec2 value) { scale = value; }
  void SetScale(float value) { scale = {value, value}; }
  /// Degrees, counter-clockwise.
  float Rotation() const { return rotation; }
  void SetRotation(float degrees) { rotation = degrees; }
  /// The opacity of the node together with everything below it.
  float Alpha() const { return alpha; }
  void SetAlpha(float value) { alpha = value; }

  /// The rectangle round the pivot, before scale and rotation.
  Rect LocalRect() const;
  Rect WorldRect() const { return WorldTransform().Bounds(LocalRect()); }
  Transform LocalTransform() const { return Transform::From(LocalPosition(), rotation, scale); }
  Transform WorldTransform() const;
  Vec2 WorldToLocal(Vec2 point) const { return WorldTransform().Inverse()(point); }

  // Layout.
  /// Has this node and its ancestors arranged again before the next drawing.
  void InvalidateLayout();
  /// Arranges now whatever is waiting at or below this node, so that sizes can be read at once.
  void UpdateLayout();

  std::string name;
  InputMode inputMode = InputMode::Normal;
  /// Stops the pointer even though no component here handles it.
  bool blocksPointer = false;
  /// Cuts the drawing and the touch areas of the children at this rectangle.
  bool clipsChildren = false;
  /// A row, column or grid leaves this child where it is.
  bool isFloating = false;

 private:
  friend Scene;

  Vec2 Stretch() const { return IsStretched() && parent ? parent->Size() * (anchorMax - anchorMin) : Vec2{}; }
  Vec2 AnchorPoint() const;
  void InvalidateStretchedChildren();
  std::unique_ptr<Node> Detach();
  void SyncActivity();
  void MarkActivity();
  void SyncComponents();
  void RunDestroySteps();

  Node* parent = nullptr;
  std::vector<std::unique_ptr<Node>> children;
  std::vector<std::unique_ptr<Component>> components;

  Vec2 position;
  Vec2 ownSize;
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 scale{1, 1};
  float rotation = 0;
  float alpha = 1;

  bool isActive = true;
  bool isActiveInHierarchy = false;
  bool isDestroyed = false;
  bool needsLayout = true;
};

/// The node of a node, of a component, or of a `Ref` to either, so that one function takes them all.
class NodeArg {
 public:
  NodeArg(Node& of) : node(of) {}
  NodeArg(const Component& component) : node(component.GetNode()) {}
  template <class T>
  NodeArg(T* target) : NodeArg(target ? *target : throw DeadReference()) {}
  template <class T>
  NodeArg(const Ref<T>& target) : NodeArg(*target) {}

  Node& operator*() const { return node; }
  Node* operator->() const { return &node; }

 private:
  Node& node;
};

}  // namespace qingya
