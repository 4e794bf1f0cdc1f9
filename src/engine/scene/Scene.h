#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace qingya {

/// The one tree of nodes. It owns every object and runs the components' steps.
class Scene {
 public:
  static Scene& Instance();
  Scene();

  /// The canvas.
  Node& Root() { return root; }

  /// The first live component of a class; null when there is none.
  template <class T>
  T* FindLive() {
    return FindLive<T>(root);
  }

  // The scene's share of a frame, in order.
  void RunStarts();
  void RunUpdates();
  void RunAnimations();
  void FreeDestroyed();

 private:
  friend Component;
  friend Node;

  template <class T>
  static T* FindLive(const Node& node) {
    T* match = node.GetComponent<T>();
    if (match && match->IsLive() && !node.IsDestroyed()) return match;
    for (const auto& child : node.children) {
      if (T* found = FindLive<T>(*child)) return found;
    }
    return nullptr;
  }

  void Schedule(Component& component);

  Node root{"Canvas"};
  /// Live components that have yet to start or that do something every frame.
  std::vector<Ref<Component>> scheduled;
  std::vector<Ref<Node>> doomed;
};

}  // namespace qingya
