#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/system/Callback.h"
#include "engine/system/Geometry.h"

namespace qingya {

class DrawContext;
class LayoutReader;
class Node;
class Scene;

enum class PointerKind { Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag, Wheel };

/// What the mouse did, in canvas coordinates.
struct PointerEvent {
  Vec2 position;
  /// The movement since the last event, or the turn of the wheel.
  Vec2 delta;
  Vec2 pressPosition;
  /// The node under the pointer when it went down.
  Ref<Node> pressed;
};

/// A behaviour attached to a node. The scene calls the steps below, and logs one that throws. An override
/// calls its base class's step, but never those of `Component` itself.
class Component : public Object {
 public:
  Node& GetNode() const { return *attachedNode; }

  /// Switches the whole node on or off.
  void SetActive(bool isActive);

  /// Switches this component alone on or off.
  void SetEnabled(bool isEnabled);
  bool IsEnabled() const { return isEnabled; }
  /// Enabled, on a node that is active along with all its ancestors.
  bool IsLive() const { return isLive; }

  /// Takes attributes and named nodes from the layout. The whole tree exists, but nothing is active yet.
  virtual void Load(LayoutReader&) {}

  /// Sizes and places things after the children have done so; see `Node::InvalidateLayout`.
  virtual void Arrange() {}
  virtual void Draw(DrawContext&) {}

  /// A pointer event goes to the nearest node, from the one that was hit upward, that handles its kind.
  virtual bool Handles(PointerKind) const { return false; }
  virtual void OnPointer(PointerKind, const PointerEvent&) {}
  /// Lets a component cut its node's touch area down from the full rectangle.
  virtual bool IsHit(Vec2 /*localPoint*/) const { return true; }

 protected:
  /// When the node is active for the first time. Children are created before their parents.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Just before the first update.
  virtual void OnStart() {}
  /// Every frame. The base takes the component off the update list, so idle ones cost nothing.
  virtual void OnUpdate() { wantsUpdates = false; }
  /// Every frame, after the updates and tweens.
  virtual void OnAnimate() { wantsAnimation = false; }
  virtual void OnDisable() {}
  /// At the end of the frame of `Node::Destroy`, if the component was ever created.
  virtual void OnDestroy() {}

 private:
  friend Node;
  friend Scene;

  /// Runs the steps that bring the component in line with its node's state.
  void Sync();

  Node* attachedNode = nullptr;
  bool isEnabled = true;
  bool isLive = false;
  bool isCreated = false;
  bool isStarted = false;
  bool isScheduled = false;
  bool wantsUpdates = true;
  bool wantsAnimation = true;
};

/// The component classes that layouts can name.
namespace ComponentRegistry {

using Factory = std::unique_ptr<Component> (*)();

bool Register(const char* name, const std::type_info& type, Factory factory);
/// Null for an unknown name.
Factory Find(std::string_view name);
/// Empty for a class that is not registered.
std::string NameOf(const std::type_info& type);

}  // namespace ComponentRegistry

/// Put in a component's source file, this lets layouts and the panel manager know the class by its name.
#define QINGYA_COMPONENT(Class)                                                                    \
  [[maybe_unused]] static const bool kIsRegistered##Class = ::qingya::ComponentRegistry::Register( \
      #Class, typeid(Class), [] { return std::unique_ptr<::qingya::Component>(new Class()); })

}  // namespace qingya
