/*
 * Darkens the screen with four quads that leave a hole round the target nodes. SetTargetRect
 * stores the nodes and either closes the hole with a tween or sets it at once. FollowTarget runs
 * again from OnAnimate, so the hole moves with its nodes. BuildMesh draws from `hole` and
 * `closed`, so a change to either has to be followed by InvalidateMesh.
 */
#include "meta/guide/GuideView.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutReader.h"

namespace qingya {
namespace {

constexpr float kShrinkSeconds = 0.5f;
constexpr float kPulseSeconds = 0.5f;
constexpr Vec2 kFrameExtra{34, 34};

Rect Union(const Rect& a, const Rect& b) {
  return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
          {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

/// The part of the canvas that the nodes take up between them.
Rect BoundsOf(const GuideTarget& nodes) {
  Rect bounds;
  for (const Ref<Node>& node : nodes) {
    if (!node) continue;
    const Rect rect = node->WorldRect();
    bounds = bounds.IsEmpty() ? rect : Union(bounds, rect);
  }
  return bounds.Intersection(kCanvasRect);
}

}  // namespace

QINGYA_COMPONENT(GuideView);

void GuideView::Load(LayoutReader& in) {
  Fill::Load(in);
  QINGYA_FIND(in, flash);
}

void GuideView::OnCreate() {
  Tweens::Fade(flash, 0, kPulseSeconds).SetLoops(Tween::kForever, LoopType::Yoyo);
}

void GuideView::SetTargetRect(GuideTarget nodes, bool isAnim, const Action& done) {
  target = std::move(nodes);
  FollowTarget();
  // An earlier tween would go on writing `closed` against the new one.
  shrink.Kill();
  SetClosed(isAnim ? 0 : 1);
  if (!isAnim) return done();
  shrink =
      Tween::Run(*this, kShrinkSeconds, Bind(this, &GuideView::SetClosed)).SetUnscaled().OnComplete(done);
}

// A screen that has only just opened is still sliding its controls into place.
void GuideView::FollowTarget() {
  const Rect bounds = BoundsOf(target);
  flash->SetActive(!bounds.IsEmpty());
  // Stores the new bounds and compares the old ones, so a target at rest costs no new mesh.
  if (std::exchange(hole, bounds) == bounds) return;
  flash->SetLocalPosition(hole.Center());
  flash->SetSize(hole.Size() + kFrameExtra);
  InvalidateMesh();
}

void GuideView::SetClosed(float share) {
  closed = share;
  InvalidateMesh();
}

void GuideView::BuildMesh(Mesh& mesh) {
  const Rect all = GetNode().LocalRect();
  // At `closed` 0.5, a screen edge at -400 and a hole edge at 100 put the lit edge at -150.
  const Rect lit{Lerp(all.min, hole.min, closed), Lerp(all.max, hole.max, closed)};
  const Rgba dark = Rgba::From(GetColor());
  mesh.AddQuad({all.min, {all.max.x, lit.min.y}}, dark);
  mesh.AddQuad({{all.min.x, lit.max.y}, all.max}, dark);
  // The side quads span only the lit height; overlapping the upper and lower ones would darken a
  // translucent colour twice.
  mesh.AddQuad({{all.min.x, lit.min.y}, {lit.min.x, lit.max.y}}, dark);
  mesh.AddQuad({{lit.max.x, lit.min.y}, {all.max.x, lit.max.y}}, dark);
}

}  // namespace qingya
