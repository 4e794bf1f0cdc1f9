/*
 * Turns queued reports of pointer, wheel and keyboard activity into events on the nodes of the
 * scene. The public report methods only append closures; Deliver runs them later in the order they
 * came, so handlers run at one point of the frame. A pointer event looks for the frontmost node
 * under the canvas position, then climbs to the nearest ancestor with a live component for that
 * kind. A press fixes who gets the up, the click and the drag, and the moves and release that
 * follow use those nodes wherever the pointer is by then.
 */
#include "engine/ui/Input.h"

#include "engine/scene/Scene.h"
#include "engine/system/Log.h"
#include "engine/system/RunLocal.h"

namespace qingya {
namespace {

/// Where there is nothing to drag, a sloppy tap is still a tap.
constexpr float kSlackWithoutDrag = 4;

bool Handles(const Node& node, PointerKind kind) {
  return std::ranges::any_of(node.Components(),
                             [kind](const auto& each) { return each->IsLive() && each->Handles(kind); });
}

bool IsTarget(const Node& node) {
  using enum PointerKind;
  return node.blocksPointer ||
         std::ranges::any_of(std::array{Click, Down, Up, BeginDrag, Drag, Enter, Exit, Wheel},
                             [&](PointerKind kind) { return Handles(node, kind); });
}

// One ancestor that is destroyed or not in Normal mode silences the whole subtree. An Inert node
// can still be hit, because CollectHits passes over Transparent ones only, so it shields what lies
// behind it while getting nothing itself.
bool TakesInput(const Node& node) {
  if (node.inputMode != InputMode::Normal || node.IsDestroyed()) return false;
  return !node.Parent() || TakesInput(*node.Parent());
}

enum class Hits { Frontmost, All };

// Visits the last child first and each subtree before its own node, which makes the order of
// `hits` front to back. The point is converted into the space of each node on the way down.
void CollectHits(Node& node, Vec2 pointInParent, Hits wanted, std::vector<Node*>& hits) {
  const Vec2 scale = node.Scale();
  // A zero scale has no inverse, so such a node must be left before its transform is inverted.
  if (!node.IsActive() || node.inputMode == InputMode::Transparent || scale.x == 0 || scale.y == 0) return;
  const Vec2 point = node.LocalTransform().Inverse()(pointInParent);
  const bool isInside = node.LocalRect().Contains(point);
  // Without clipping, children may stick out of their parent, so they are tested even when the
  // point misses it.
  if (node.clipsChildren && !isInside) return;
  for (int i = node.ChildCount() - 1; i >= 0; --i) {
    CollectHits(node.Child(i), point, wanted, hits);
    if (wanted == Hits::Frontmost && !hits.empty()) return;
  }
  // Each live component can narrow the area that counts as a hit; one that is switched off has no
  // say.
  const auto accepts = [point](const auto& component) {
    return !component->IsLive() || component->IsHit(point);
  };
  if (isInside && IsTarget(node) && std::ranges::all_of(node.Components(), accepts)) hits.push_back(&node);
}

std::vector<Node*> HitsAt(Vec2 position, Hits wanted) {
  std::vector<Node*> hits;
  if (kCanvasRect.Contains(position)) CollectHits(Scene::Instance().Root(), position, wanted, hits);
  return hits;
}

Node* FrontmostAt(Vec2 position) {
  const std::vector<Node*> hits = HitsAt(position, Hits::Frontmost);
  return hits.empty() ? nullptr : hits.front();
}

/// The handler of the first of two kinds that come as a pair, of which a node may want just one.
Node* HandlerOfEither(Node* hit, PointerKind first, PointerKind second) {
  // Both searches climb from the same hit, so their results lie on one line of ancestors and the
  // deeper one wins. With a Down handler on a button and an Up handler on the panel around it, the
  // button gets both.
  Node* const one = Input::HandlerOf(hit, first);
  Node* const other = Input::HandlerOf(hit, second);
  return !one || (other && other->IsWithin(*one)) ? other : one;
}

}  // namespace

Input& Input::Instance() { return RunLocal<Input>(); }

void Input::Move(Vec2 position) {
  reports.push_back([this, position] { OnMove(position); });
}

void Input::Press(Vec2 position) {
  // Queued first, so that the press finds `event.position` already at the place where it happened.
  Move(position);
  reports.push_back([this] { OnPress(); });
}

void Input::Release(Vec2 position) {
  Move(position);
  reports.push_back([this] { OnRelease(); });
}

void Input::TurnWheel(Vec2 notches) {
  reports.push_back([this, notches] {
    Send(HandlerAt(event.position, PointerKind::Wheel), PointerKind::Wheel, {event.position, notches});
  });
}

void Input::Type(std::string text) {
  reports.push_back([this, text = std::move(text)] { onText(text); });
}

void Input::PressKey(Key key) {
  reports.push_back([this, key] { onKey(key); });
}

void Input::Deliver() {
  // The queue is emptied before the first report runs. What a handler reports in turn waits for
  // the next call, and the list being walked never changes.
  for (const Action& report : std::exchange(reports, {})) Log::Guard("handling input: ", report);
}

std::vector<Node*> Input::Raycast(Vec2 position) { return HitsAt(position, Hits::All); }

Node* Input::HandlerOf(Node* hit, PointerKind kind) {
  // Asking the hit node is enough: the test covers its ancestors, and the loop can only end at one
  // of those.
  if (!hit || !TakesInput(*hit)) return nullptr;
  while (hit && !Handles(*hit, kind)) hit = hit->Parent();
  return hit;
}

Node* Input::HandlerAt(Vec2 position, PointerKind kind) { return HandlerOf(FrontmostAt(position), kind); }

void Input::Send(const Ref<Node>& handler, PointerKind kind, const PointerEvent& event) {
  if (!handler) return;
  // Chosen first: a handler may switch its node off, and the click sound beside it should still play.
  std::vector<Component*> listeners;
  for (const auto& component : handler->Components()) {
    if (component->IsLive() && component->Handles(kind)) listeners.push_back(component.get());
  }
  for (Component* listener : listeners) listener->OnPointer(kind, event);
}

void Input::OnMove(Vec2 position) {
  // The old position is swapped out within the subtraction: going from (10, 5) to (13, 5) gives a
  // delta of (3, 0).
  event.delta = position - std::exchange(event.position, position);
  if (event.delta == Vec2{}) return;
  UpdateHover();
  if (!isDown) return;
  const float distance = (position - event.pressPosition).Length();
  // Measured from the press, not summed along the way. With the default threshold of 12, a tap
  // survives 12 units where a drag handler exists and 48 where none does. Once dropped, the click
  // does not return when the pointer moves back.
  if (distance > dragThreshold * (dragHandler ? 1 : kSlackWithoutDrag)) {
    clickHandler = nullptr;
    // The exchange tests and sets the flag at once, so a press begins at most one drag. The same
    // move goes on to send the first Drag below.
    if (dragHandler && !std::exchange(isDragging, true)) {
      // A button inside a list lets go once the list starts to move.
      if (downHandler != dragHandler) Send(std::exchange(downHandler, nullptr), PointerKind::Up, event);
      Send(dragHandler, PointerKind::BeginDrag, event);
    }
  }
  if (isDragging) Send(dragHandler, PointerKind::Drag, event);
}

void Input::UpdateHover() {
  const Ref<Node> now = HandlerOfEither(FrontmostAt(event.position), PointerKind::Enter, PointerKind::Exit);
  if (now == hovered) return;
  // `hovered` already names the new node when the Exit handler runs, and Exit comes before Enter.
  Send(std::exchange(hovered, now), PointerKind::Exit, event);
  Send(now, PointerKind::Enter, event);
}

void Input::OnPress() {
  // A second press without a release ends the first one. Its click is cleared beforehand, so only
  // the up and the end of a drag are sent.
  if (isDown) {
    clickHandler = nullptr;
    OnRelease();
  }
  Node* const hit = FrontmostAt(event.position);
  isDown = true;
  // Cleared on the press; an input field takes the focus back when the click follows on release.
  focus = nullptr;
  event.pressPosition = event.position;
  event.pressed = hit;
  downHandler = HandlerOfEither(hit, PointerKind::Down, PointerKind::Up);
  clickHandler = HandlerOf(hit, PointerKind::Click);
  dragHandler = HandlerOfEither(hit, PointerKind::BeginDrag, PointerKind::Drag);
  Send(downHandler, PointerKind::Down, event);
}

void Input::OnRelease() {
  if (!std::exchange(isDown, false)) return;
  // A click needs the release to land on the same click handler as the press. This is settled
  // before Up is sent, since that handler may change what lies under the pointer.
  const bool isClick = clickHandler && clickHandler.Get() == HandlerAt(event.position, PointerKind::Click);
  const bool wasDragging = std::exchange(isDragging, false);
  // Null if a drag has already taken the Up away from this node, in which case nothing is sent.
  Send(downHandler, PointerKind::Up, event);
  if (isClick) Send(clickHandler, PointerKind::Click, event);
  if (wasDragging) Send(dragHandler, PointerKind::EndDrag, event);
}

}  // namespace qingya
