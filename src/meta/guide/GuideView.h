#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"

namespace qingya {

/// The nodes that one hole shows. With none, the whole screen is dark.
using GuideTarget = std::vector<Ref<Node>>;

/// The tutorial's mask: dark, and deaf to taps, everywhere but in a framed hole that stays on its target.
class GuideView : public Fill {
 public:
  /// With `isAnim` the hole closes in from the edges of the screen. `done` runs once it is in place.
  void SetTargetRect(GuideTarget nodes, bool isAnim, const Action& done);
  /// The rectangle round the target, from the centre of the screen.
  Rect Hole() const { return hole; }

  void Load(LayoutReader& in) override;
  bool IsHit(Vec2 localPoint) const override { return hole.IsEmpty() || !hole.Contains(localPoint); }

 protected:
  void OnCreate() override;
  void OnAnimate() override { FollowTarget(); }
  void OnDisable() override { shrink.Kill(); }
  void BuildMesh(Mesh& mesh) override;

 private:
  void FollowTarget();
  void SetClosed(float share);

  Ref<Node> flash;
  GuideTarget target;
  Rect hole;
  /// How far the dark has come from the edges of the screen to those of the hole.
  float closed = 1;
  Tween shrink;
};

}  // namespace qingya
