/*
 * Builds and animates the visible parts of the expedition map: nodes in columns, the lines between
 * them and the scrolling strip. A column loads one node for each cell and reports when the last
 * has arrived, after which node positions can be used to lay lines. Nodes hold their outgoing
 * lines, which light up by fading in.
 */
#include "realm/screens/MapPieces.h"

#include <cmath>
#include <numbers>

#include "engine/system/Random.h"
#include "engine/ui/ScrollView.h"

namespace qingya {
namespace {

constexpr float kLightSeconds = 0.25f;
constexpr float kPageSeconds = 0.25f;
/// How far an icon may stray from its cell, so that the map looks drawn by hand.
constexpr int kScatterX = 40;
constexpr int kScatterY = 10;

}  // namespace

QINGYA_COMPONENT(MapLine);
QINGYA_COMPONENT(MapNode);
QINGYA_COMPONENT(NodeColumnItem);
QINGYA_COMPONENT(UIMapScroll);

void MapLine::Load(LayoutReader& in) { QINGYA_FIND(in, light); }

// Places the line at its start, then stretches and turns it towards the end. A way of (30, 40)
// gives a width of 50 and an angle of about 53 degrees.
void MapLine::Init(Vec2 originPos, Vec2 endPos) {
  const Vec2 way = endPos - originPos;
  light->SetActive(false);
  GetNode().SetWorldPosition(originPos);
  GetNode().SetWidth(way.Length());
  GetNode().SetRotation(std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float>);
}

void MapLine::StartLightLineAnim() {
  light->SetActive(true);
  // Starts from transparent, so that walking the line again would repeat the whole fade.
  light->SetAlpha(0);
  Tweens::Fade(light, 1, kLightSeconds);
}

void MapNode::Load(LayoutReader& in) { QINGYA_FIND(in, icon); }

// An empty slot hides its icon but remains a node, which keeps row numbers in step with the cells.
void MapNode::Init(const std::string& type) {
  if (type.empty()) return icon->SetActive(false);
  Loader().SetImageIcon(icon, std::string(NodeKind::Of(type).icon), Bind(icon.Get(), &Image::SetNativeSize));
  icon->GetNode().SetX(Random::Range(-kScatterX, kScatterX));
  icon->GetNode().SetY(Random::Range(-kScatterY, kScatterY));
}

// Meant to run once per column, since nodeItems is not cleared and its size is what triggers
// success. At uses the same list by row, so nodes must arrive in cell order. With no cells,
// success does not run. Type and count are captured by value, so a late load does not need the
// caller's vector.
void NodeColumnItem::Init(const std::vector<NodeMap::Cell>& cells, const Action& success) {
  for (const NodeMap::Cell& cell : cells) {
    Loader().LoadObject<MapNode>("mapNode", this,
                                 [this, type = cell.type, count = cells.size(), success](MapNode& node) {
                                   node.Init(type);
                                   nodeItems.emplace_back(node);
                                   if (nodeItems.size() == count) success();
                                 });
  }
}

void UIMapScroll::MoveToPage(Action moveEnd, int index, float time) {
  // Maps the index onto 0 to 1: with five columns, index 2 lands on 0.5. A single column uses 1,
  // which avoids dividing by zero.
  const float page = pageCount > 1 ? static_cast<float>(index) / (pageCount - 1) : 1;
  Tweens::ScrollHorizontally(*GetNode().GetComponent<ScrollView>(), page, kPageSeconds)
      .SetDelay(time)
      .OnComplete(std::move(moveEnd));
}

}  // namespace qingya
