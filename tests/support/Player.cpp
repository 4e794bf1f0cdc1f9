/*
 * Turns paths and label texts into taps, drags and typing on the running scene. A path is resolved
 * one segment at a time from the root, through active nodes. `PointOn` then asks the input system
 * which node would answer at several spots, so a covered control is not tapped.
 * `TapFirstReachable` repeats both steps each frame until a tap gets through or its patience ends.
 * Every gesture finishes with `step`, which gives the game a frame to respond.
 */
#include "support/Player.h"

#include <fmt/core.h>

#include <ranges>

#include "engine/scene/Scene.h"
#include "engine/ui/Input.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace qingya {
namespace {

// Counted in calls of `step`, so a slow machine does not shorten the wait.
constexpr int kPatienceInFrames = 360;
constexpr int kDragFrames = 12;

/// Visits a node and everything below it that is active.
template <class F>
void Walk(const Node& node, const F& visit) {
  // An inactive node hides its whole branch, even children that are active themselves.
  if (!node.IsActiveInHierarchy() || node.IsDestroyed()) return;
  visit(const_cast<Node&>(node));
  for (int i = 0; i < node.ChildCount(); ++i) Walk(node.Child(i), visit);
}

// For "slot[2]" the name is "slot" and `stoul` stops at the bracket, giving index 2. The index
// counts through the matches under all parents together, and one past the end gives an empty list
// instead of an error.
std::vector<Node*> Descend(const std::vector<Node*>& parents, std::string_view segment) {
  const std::size_t bracket = segment.find('[');
  const std::string_view name = segment.substr(0, bracket);
  std::vector<Node*> found;
  for (const Node* parent : parents) {
    Walk(*parent, [&](Node& node) {
      if (&node != parent && node.name == name) found.push_back(&node);
    });
  }
  if (bracket == segment.npos) return found;
  const std::size_t index = std::stoul(std::string(segment.substr(bracket + 1)));
  return index < found.size() ? std::vector{found[index]} : std::vector<Node*>();
}

// Click comes first; a control that reacts only to being pressed is found by the second lookup.
Node* TapHandlerOf(Node* hit) {
  Node* handler = Input::HandlerOf(hit, PointerKind::Click);
  return handler ? handler : Input::HandlerOf(hit, PointerKind::Down);
}

std::string PlainText(const Text& label) { return RichText::StripTags(label.GetText()); }

}  // namespace

std::vector<Node*> Player::FindAll(std::string_view path) {
  std::vector<Node*> nodes{&Scene::Instance().Root()};
  for (const auto segment : path | std::views::split('/'))
    nodes = Descend(nodes, {segment.begin(), segment.end()});
  return nodes;
}

Node& Player::Find(std::string_view path) {
  const std::vector<Node*> nodes = FindAll(path);
  if (nodes.empty()) throw std::runtime_error(fmt::format("there is no active {}", path));
  return *nodes.front();
}

std::optional<Vec2> Player::PointOn(const Node& control) {
  // This may be a node above the control: a label counts as reached when the button around it
  // takes the tap.
  const Node* const own = TapHandlerOf(const_cast<Node*>(&control));
  const Rect area = control.WorldRect();
  // Fractions of the control's area, centre first. The spots near the edges find a control whose
  // middle is covered.
  for (const Vec2 spot :
       {Vec2{0.5f, 0.5f}, {0.5f, 0.08f}, {0.5f, 0.92f}, {0.08f, 0.5f}, {0.92f, 0.5f}, {0.03f, 0.03f}}) {
    const Node* handler = Input::HandlerAt(area.At(spot), PointerKind::Click);
    if (!handler) handler = Input::HandlerAt(area.At(spot), PointerKind::Down);
    // A node that takes no taps itself stands for the control inside it.
    if (handler && (own ? handler == own : handler->IsWithin(control))) return area.At(spot);
  }
  return std::nullopt;
}

bool Player::CanTap(std::string_view path) {
  return std::ranges::any_of(FindAll(path), [](const Node* node) { return PointOn(*node).has_value(); });
}

std::vector<Node*> Player::Controls() {
  std::vector<Node*> controls;
  Walk(Scene::Instance().Root(), [&](Node& node) {
    // Comparing with the node itself keeps a label inside a button from being listed beside the
    // button.
    if (!node.Components().empty() && TapHandlerOf(&node) == &node && PointOn(node))
      controls.push_back(&node);
  });
  return controls;
}

void Player::TapFirstReachable(const std::function<std::vector<Node*>()>& candidates, std::string_view what) {
  for (int frame = 0; frame < kPatienceInFrames; ++frame, step()) {
    // Looked up again each frame, because a step can create, move or destroy nodes.
    const std::vector<Node*> nodes = candidates();
    for (const Node* node : nodes) {
      if (const std::optional<Vec2> point = PointOn(*node)) return TapAt(*point);
    }
    // The loop still runs a step here, so a control that appears later is found.
    if (nodes.empty()) continue;
    if (auto* list = nodes.front()->Parent()->GetComponentInParent<ScrollView>())
      list->Reveal(*nodes.front());
  }
  throw std::runtime_error(fmt::format("cannot tap {}: it is {}", what,
                                       candidates().empty() ? "not there" : "covered or takes no taps"));
}

void Player::Tap(std::string_view path) {
  TapFirstReachable([path] { return FindAll(path); }, path);
}

void Player::Tap(Node& control) {
  // Once the node is gone this list is empty, and the wait ends with "not there".
  const auto self = [node = Ref(control)] { return node ? std::vector{node.Get()} : std::vector<Node*>(); };
  TapFirstReachable(self, std::string(control.name));
}

void Player::TapText(std::string_view text) {
  const auto labelled = [text] {
    std::vector<Node*> nodes;
    for (const Text* label : Labels(Scene::Instance().Root())) {
      if (PlainText(*label).find(text) != std::string::npos) nodes.push_back(&label->GetNode());
    }
    return nodes;
  };
  TapFirstReachable(labelled, text);
}

void Player::TapAt(Vec2 position) {
  Input::Instance().Press(position);
  Input::Instance().Release(position);
  step();
}

void Player::Drag(Vec2 from, Vec2 to) {
  Input::Instance().Press(from);
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    step();
    // A drag from x 0 to 120 moves 10 per frame, and the twelfth move lands exactly on `to` before
    // the release.
    Input::Instance().Move(Lerp(from, to, static_cast<float>(frame) / kDragFrames));
  }
  Input::Instance().Release(to);
  step();
}

void Player::Type(std::string_view fieldPath, const std::string& text) {
  // The text goes to the input system, not to a field, so the field has to be tapped first.
  Tap(fieldPath);
  Input::Instance().Type(text);
  Input::Instance().PressKey(Key::Enter);
  step();
}

std::vector<Text*> Player::Labels(const Node& node) {
  std::vector<Text*> labels;
  Walk(node, [&](Node& each) {
    Text* label = each.GetComponent<Text>();
    if (label && label->IsLive() && !label->GetText().empty()) labels.push_back(label);
  });
  return labels;
}

std::string Player::TextOf(const Node& node) {
  std::string lines;
  for (const Text* label : Labels(node)) lines += (lines.empty() ? "" : "\n") + PlainText(*label);
  return lines;
}

// `TextOf` puts a line break between labels, so a text that runs across two of them is not found.
bool Player::Sees(std::string_view text) {
  return TextOf(Scene::Instance().Root()).find(text) != std::string::npos;
}

}  // namespace qingya
