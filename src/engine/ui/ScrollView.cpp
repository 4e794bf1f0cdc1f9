/*
 * Moves a content node inside a window by drag, wheel or call, then lets it coast and spring back.
 * Clamp bounds a position by Range, and MoveTo writes it without touching an axis that does not
 * scroll. Pointer events place the content at once; OnAnimate measures the speed of a running drag
 * or, without one, hands over to Coast. It also compares position and size with the previous step,
 * so listeners hear of a move there and not inside the call that made it.
 */
#include "engine/ui/ScrollView.h"

#include "engine/render/DrawList.h"
#include "engine/system/Time.h"
#include "engine/ui/LayoutReader.h"

namespace qingya {
namespace {

constexpr float kUnitsPerWheelNotch = 90;
/// The share of its speed that a flung list keeps after a second.
constexpr float kSpeedKept = 0.08f;
constexpr float kRestingSpeed = 5;
/// How much of a pull beyond the end the content follows.
constexpr float kGive = 0.35f;
constexpr float kThumbWidth = 4;
constexpr float kShortestThumb = 40;

}  // namespace

QINGYA_COMPONENT(ScrollView);

void ScrollView::Load(LayoutReader& in) {
  QINGYA_FIND(in, content);
  in.Choose("axis", axes, {{"x", {1, 0}}, {"y", {0, 1}}, {"both", {1, 1}}});
  in.Choose("movement", movement,
            {{"elastic", Movement::Elastic},
             {"clamped", Movement::Clamped},
             {"unrestricted", Movement::Unrestricted}});
  in.Read("inertia", hasInertia);
  in.Read("thumb", hasThumb);
  if (!in.Read("clip", GetNode().clipsChildren)) GetNode().clipsChildren = true;
}

// With a view from 0 to 400 and content from 0 to 1600, an axis ranges from -1200, the far end, to
// 0, the near end.
Rect ScrollView::Range() const {
  const Rect view = GetNode().LocalRect();
  const Rect own = content->LocalRect();
  Rect range{view.max - own.max, view.min - own.min};
  // Content that is smaller than the view rests where its pivot says.
  const Vec2 rest = view.At(content->Pivot());
  // Smaller content gives a minimum above the maximum. Collapsing both to one point keeps the
  // bounds in the order that std::clamp requires.
  if (range.min.x > range.max.x) range.min.x = range.max.x = rest.x;
  if (range.min.y > range.max.y) range.min.y = range.max.y = rest.y;
  return range;
}

Vec2 ScrollView::Clamp(Vec2 position) const {
  if (movement == Movement::Unrestricted) return position;
  const Rect range = Range();
  const Vec2 inside{std::clamp(position.x, range.min.x, range.max.x),
                    std::clamp(position.y, range.min.y, range.max.y)};
  return {axes.x != 0 ? inside.x : position.x, axes.y != 0 ? inside.y : position.y};
}

void ScrollView::MoveTo(Vec2 position) {
  const Vec2 now = content->LocalPosition();
  content->SetLocalPosition({axes.x != 0 ? position.x : now.x, axes.y != 0 ? position.y : now.y});
}

Vec2 ScrollView::NormalizedPosition() const {
  const Rect range = Range();
  const Vec2 travelled = range.max - content->LocalPosition();
  const Vec2 length = range.Size();
  return {length.x > 0 ? travelled.x / length.x : 0, length.y > 0 ? travelled.y / length.y : 0};
}

void ScrollView::SetHorizontalPosition(float fraction) {
  GetNode().UpdateLayout();
  velocity.x = 0;
  // The range runs against the fraction: content at its largest x shows the left end, so 0 maps to
  // the maximum.
  MoveTo({Range().At({1 - fraction, 0}).x, content->LocalPosition().y});
}

void ScrollView::SetVerticalPosition(float fraction) {
  GetNode().UpdateLayout();
  velocity.y = 0;
  MoveTo({content->LocalPosition().x, Range().At({0, 1 - fraction}).y});
}

void ScrollView::Reveal(const Node& part) {
  GetNode().UpdateLayout();
  const Rect view = GetNode().LocalRect();
  const Rect wanted = GetNode().WorldTransform().Inverse().Bounds(part.WorldRect());
  // A part 30 units below the view yields 30 and lifts the content by that much; one above it
  // yields a negative shift, and one inside yields 0.
  const auto shift = [](float below, float above) { return std::max(below, 0.f) - std::max(above, 0.f); };
  const Vec2 below = view.min - wanted.min;
  const Vec2 above = wanted.max - view.max;
  StopMovement();
  MoveTo(Clamp(content->LocalPosition() + Vec2{shift(below.x, above.x), shift(below.y, above.y)}));
}

bool ScrollView::Handles(PointerKind kind) const {
  using enum PointerKind;
  return kind == BeginDrag || kind == Drag || kind == EndDrag || kind == Wheel;
}

void ScrollView::OnPointer(PointerKind kind, const PointerEvent& event) {
  const Vec2 pointer = GetNode().WorldToLocal(event.position);
  if (kind == PointerKind::BeginDrag) {
    // Goes back by the event's delta, so the first Drag also covers the distance moved before the
    // drag was recognised.
    dragStart = {GetNode().WorldToLocal(event.position - event.delta), content->LocalPosition()};
    StopMovement();
  } else if (kind == PointerKind::Drag) {
    DragTo(pointer);
  } else if (kind == PointerKind::EndDrag) {
    dragStart.reset();
  } else {
    const Vec2 notches = axes.y != 0 ? event.delta * -1 : Vec2{event.delta.y - event.delta.x, 0};
    StopMovement();
    MoveTo(Clamp(content->LocalPosition() + notches * kUnitsPerWheelNotch));
  }
}

void ScrollView::DragTo(Vec2 pointer) {
  if (!dragStart) return;
  const Vec2 wanted = dragStart->content + pointer - dragStart->pointer;
  // Measured from the start of the drag, so the give does not compound: a pull 100 past the end
  // shows 35 when elastic and 0 when clamped.
  MoveTo(Lerp(Clamp(wanted), wanted, movement == Movement::Elastic ? kGive : 0));
}

void ScrollView::Coast(float seconds) {
  // The power of the elapsed time makes the decay independent of the frame rate: 1000 units a
  // second become 80 after one second.
  velocity = velocity.Length() < kRestingSpeed ? Vec2{} : velocity * std::pow(kSpeedKept, seconds);
  const Vec2 free = content->LocalPosition() + velocity * seconds;
  const Vec2 inside = Clamp(free);
  if (inside == free && velocity == Vec2{}) return;
  if (inside != free) StopMovement();
  // With an elasticity of 0.1, about 37% of the overshoot is left after 0.1 seconds. The last half
  // unit is snapped, so that the spring comes to an end.
  const bool springs = movement == Movement::Elastic && elasticity > 0 && (free - inside).Length() > 0.5f;
  MoveTo(springs ? Lerp(inside, free, std::exp(-seconds / elasticity)) : inside);
}

void ScrollView::OnAnimate() {
  GetNode().UpdateLayout();
  const float seconds = Time::RealDelta();
  if (!dragStart) {
    Coast(seconds);
  } else if (hasInertia && seconds > 0) {
    // The blend evens out jerky frames, and holding still before the release drains the speed.
    // Without inertia the velocity stays at the zero that BeginDrag set.
    velocity = Lerp(velocity, (content->LocalPosition() - lastPosition) / seconds, 0.4f);
  }
  const bool hasMoved = std::exchange(lastPosition, content->LocalPosition()) != content->LocalPosition();
  // Kept out of the condition below, where a move would skip this exchange and leave lastSize
  // stale.
  const bool hasGrown = std::exchange(lastSize, content->Size()) != content->Size();
  if (hasMoved || hasGrown) onValueChanged(NormalizedPosition());
}

void ScrollView::OnDisable() {
  dragStart.reset();
  StopMovement();
}

// A thin mark at the right edge tells the player that there is more.
void ScrollView::Draw(DrawContext& context) {
  const Rect view = GetNode().LocalRect();
  if (!hasThumb || axes.y == 0 || Range().Size().y < 1) return;
  const float length = std::max(view.Size().y * view.Size().y / content->Size().y, kShortestThumb);
  const float bottom = view.min.y + (view.Size().y - length) * std::clamp(NormalizedPosition().y, 0.f, 1.f);
  thumb.Clear();
  thumb.AddQuad({{view.max.x - kThumbWidth, bottom}, {view.max.x, bottom + length}},
                Rgba::From(Palette::kGold.WithAlpha(0.6f)));
  context.DrawSolid(thumb);
}

}  // namespace qingya
