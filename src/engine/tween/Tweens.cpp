/*
 * Builds the usual tweens on Tween::Run. Most go through Change, which pairs a getter with a
 * setter: the getter runs when the tween starts, after any delay, so tweens chained in a sequence
 * each pick up where the one before left the target. Type and Value have a known start and call
 * Run directly.
 */
#include "engine/tween/Tweens.h"

#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace qingya::Tweens {
namespace {

/// `target` may be held by reference: it lives as long as its node, which owns the tween.
template <class Target, class T, class Get, class Set>
Tween Change(Target& target, T to, float seconds, Get get, Set set) {
  // Shared because two separate callbacks use it: begin writes the starting value and the step
  // reads it.
  const auto from = std::make_shared<T>();
  return Tween::Run(
      *NodeArg(target), seconds,
      [=, &target](float progress) {
        // Full progress sets the target value itself, free of the rounding in Lerp. Overshooting
        // eases pass progress beyond 0 to 1 into Lerp.
        std::invoke(set, target, progress == 1 ? to : Lerp(*from, to, progress));
      },
      [=, &target] { *from = std::invoke(get, target); });
}

Vec2 PositionOf(ScrollView& view) {
  // Brings the layout up to date first, so that the start is not read from old sizes.
  view.GetNode().UpdateLayout();
  return view.NormalizedPosition();
}

}  // namespace

Tween Move(NodeArg node, Vec2 to, float seconds) {
  return Change(*node, to, seconds, &Node::Position, &Node::SetPosition);
}

Tween MoveX(NodeArg node, float to, float seconds) {
  // Handles x alone, so that it can run beside a MoveY with its own timing or ease.
  return Change(
      *node, to, seconds, [](Node& moved) { return moved.Position().x; }, &Node::SetX);
}

Tween MoveY(NodeArg node, float to, float seconds) {
  return Change(
      *node, to, seconds, [](Node& moved) { return moved.Position().y; }, &Node::SetY);
}

Tween MoveWorld(NodeArg node, Vec2 to, float seconds) {
  return Change(*node, to, seconds, &Node::WorldPosition, &Node::SetWorldPosition);
}

Tween Scale(NodeArg node, Vec2 to, float seconds) {
  return Change(*node, to, seconds, &Node::Scale, [](Node& scaled, Vec2 value) { scaled.SetScale(value); });
}

Tween Scale(NodeArg node, float to, float seconds) { return Scale(node, Vec2{to, to}, seconds); }

Tween Rotate(NodeArg node, float toDegrees, float seconds) {
  return Change(*node, toDegrees, seconds, &Node::Rotation, &Node::SetRotation);
}

Tween Resize(NodeArg node, Vec2 to, float seconds) {
  return Change(*node, to, seconds, &Node::Size, &Node::SetSize);
}

Tween Fade(NodeArg node, float to, float seconds) {
  return Change(*node, to, seconds, &Node::Alpha, &Node::SetAlpha);
}

Tween Tint(Graphic& graphic, Color to, float seconds) {
  return Change(graphic, to, seconds, &Graphic::GetColor, &Graphic::SetColor);
}

Tween FillAmount(Image& image, float to, float seconds) {
  return Change(image, to, seconds, &Image::FillAmount, &Image::SetFillAmount);
}

Tween ScrollHorizontally(ScrollView& view, float toFraction, float seconds) {
  const auto position = [](ScrollView& scrolled) { return PositionOf(scrolled).x; };
  return Change(view, toFraction, seconds, position, &ScrollView::SetHorizontalPosition);
}

Tween ScrollVertically(ScrollView& view, float toFraction, float seconds) {
  const auto position = [](ScrollView& scrolled) { return PositionOf(scrolled).y; };
  return Change(view, toFraction, seconds, position, &ScrollView::SetVerticalPosition);
}

Tween Type(Text& label, std::string text, float seconds) {
  label.SetText(std::move(text));
  // Hidden at once rather than at the first step, which comes later and would let the whole text
  // show until then.
  label.SetVisibleCharacters(0);
  const auto uncover = [&label](float progress) {
    // The cast rounds down: 10 characters at progress 0.55 show 5, and the last one appears at the
    // very end. The count is asked for at each step.
    label.SetVisibleCharacters(static_cast<int>(progress * label.CharacterCount()));
  };
  return Tween::Run(label.GetNode(), seconds, uncover).SetEase(Ease::Linear);
}

Tween Value(const Object& owner, float from, float to, float seconds, const Callback<float>& set) {
  // Captures a copy of the callback, since the caller's may be gone by the time the steps run.
  return Tween::Run(owner, seconds,
                    [=](float progress) { set(progress == 1 ? to : Lerp(from, to, progress)); });
}

// Stops whatever the node owns, sequences included, without completion callbacks.
void Kill(NodeArg node) { Tween::KillAll(*node); }

}  // namespace qingya::Tweens
