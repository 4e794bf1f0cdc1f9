#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace qingya {

enum class Key { Backspace, Enter, F12 };

/// The mouse and the keyboard. The window, or a test, reports what happened; the next frame delivers it.
///
/// The pointer hits the frontmost node that handles pointer events or blocks them. Moving it while it is down
/// starts a drag, which cancels the tap.
class Input {
 public:
  static Input& Instance();

  // Reports, in canvas coordinates.
  void Move(Vec2 position);
  void Press(Vec2 position);
  void Release(Vec2 position);
  void TurnWheel(Vec2 notches);
  void Type(std::string text);
  void PressKey(Key key);

  /// The input's share of a frame.
  void Deliver();

  /// Everything that the pointer could hit at a point, frontmost first.
  static std::vector<Node*> Raycast(Vec2 position);
  /// The nearest node from `hit` upward that handles `kind`; null when there is none or it takes no input.
  static Node* HandlerOf(Node* hit, PointerKind kind);
  /// The node that would get an event of this kind at a point.
  static Node* HandlerAt(Vec2 position, PointerKind kind);
  /// Runs the event on the node's components.
  static void Send(const Ref<Node>& handler, PointerKind kind, const PointerEvent& event);

  bool IsPointerDown() const { return isDown; }

  /// How far the pointer may slip before a tap becomes a drag.
  float dragThreshold = 12;
  /// The field that is being typed into; a press anywhere else clears it.
  Ref<Node> focus;
  Signal<const std::string&> onText;
  Signal<Key> onKey;

 private:
  void OnMove(Vec2 position);
  void OnPress();
  void OnRelease();
  void UpdateHover();

  std::vector<Action> reports;
  PointerEvent event;
  bool isDown = false;
  bool isDragging = false;
  Ref<Node> hovered;
  Ref<Node> downHandler;
  Ref<Node> clickHandler;
  Ref<Node> dragHandler;
};

}  // namespace qingya
