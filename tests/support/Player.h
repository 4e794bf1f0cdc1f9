#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace qingya {

class Text;

/// Plays the game as a person would: with the pointer, on what is visible. What cannot be done throws.
///
/// A path is node names joined by "/", each anywhere below the one before: "UIMessage/confirm". A panel's
/// node has its class's name. "slot[2]" is the third active node of that name.
class Player {
 public:
  /// `step` runs one frame.
  explicit Player(std::function<void()> stepGame) : step(std::move(stepGame)) {}

  /// Waits a few seconds for the control to take taps, scrolling to it if need be, and taps it.
  void Tap(std::string_view path);
  void Tap(Node& control);
  /// The control under a label that contains `text`.
  void TapText(std::string_view text);
  /// Whatever is there, at once.
  void TapAt(Vec2 position);
  void Drag(Vec2 from, Vec2 to);
  void Type(std::string_view fieldPath, const std::string& text);

  /// The active nodes that a path names, in drawing order.
  static std::vector<Node*> FindAll(std::string_view path);
  /// The first of them; throws when there is none.
  static Node& Find(std::string_view path);
  static bool Has(std::string_view path) { return !FindAll(path).empty(); }
  /// Whether a tap would reach it now.
  static bool CanTap(std::string_view path);
  /// A point at which a tap reaches the control.
  static std::optional<Vec2> PointOn(const Node& control);
  /// Every control that a tap would reach now.
  static std::vector<Node*> Controls();

  /// The active labels at or below a node.
  static std::vector<Text*> Labels(const Node& node);
  /// What they say, without tags, one to a line.
  static std::string TextOf(const Node& node);
  static std::string TextOf(std::string_view path) { return TextOf(Find(path)); }
  /// Whether any active label contains `text`.
  static bool Sees(std::string_view text);

 private:
  void TapFirstReachable(const std::function<std::vector<Node*>()>& candidates, std::string_view what);

  std::function<void()> step;
};

}  // namespace qingya
