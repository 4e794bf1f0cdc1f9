#pragma once

#include <optional>

#include "engine/render/Mesh.h"
#include "engine/scene/Node.h"

namespace qingya {

/// A window on its child "content", moved by dragging or the wheel.
class ScrollView : public Component {
 public:
  /// What happens at the ends.
  enum class Movement { Elastic, Clamped, Unrestricted };

  Node& Content() const { return *content; }

  /// 0 to 1 from the left end to the right one, and from the bottom to the top.
  Vec2 NormalizedPosition() const;
  void SetHorizontalPosition(float fraction);
  void SetVerticalPosition(float fraction);
  /// Scrolls just far enough to show `part`, a node inside the content.
  void Reveal(const Node& part);
  void StopMovement() { velocity = {}; }

  void Load(LayoutReader& in) override;
  void Draw(DrawContext& context) override;
  bool Handles(PointerKind kind) const override;
  void OnPointer(PointerKind kind, const PointerEvent& event) override;

  Movement movement = Movement::Elastic;
  /// Roughly how many seconds an elastic view takes to spring back.
  float elasticity = 0.1f;
  /// Raised with the normalised position when the content has moved or changed its size.
  Signal<Vec2> onValueChanged;

 protected:
  void OnAnimate() override;
  void OnDisable() override;

 private:
  struct DragStart {
    Vec2 pointer;
    Vec2 content;
  };

  /// The local positions of the content that leave no gap in the view.
  Rect Range() const;
  Vec2 Clamp(Vec2 position) const;
  /// Takes the axes that scroll from `position`.
  void MoveTo(Vec2 position);
  void DragTo(Vec2 pointer);
  void Coast(float seconds);

  Ref<Node> content;
  /// 1 on each axis that scrolls.
  Vec2 axes{0, 1};
  bool hasInertia = true;
  bool hasThumb = true;
  std::optional<DragStart> dragStart;
  Vec2 velocity;
  Vec2 lastPosition;
  Vec2 lastSize;
  Mesh thumb;
};

}  // namespace qingya
