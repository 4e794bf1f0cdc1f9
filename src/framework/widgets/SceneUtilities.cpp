/*
 * Small scene helpers that do not call one another: they fit the stage to the canvas's shape, set
 * the drag threshold, show the frame rate and draw a Bézier curve as a chain of thin quads.
 */
#include "framework/widgets/SceneUtilities.h"

#include <span>

#include "engine/system/Time.h"
#include "engine/ui/Input.h"
#include "engine/ui/LayoutReader.h"

namespace qingya {

QINGYA_COMPONENT(AutoSafeArea);
QINGYA_COMPONENT(CameraAuto);
QINGYA_COMPONENT(DragThresholdAdjustment);
QINGYA_COMPONENT(ShowFPS);
QINGYA_COMPONENT(BezierCurve);

void CameraAuto::Load(LayoutReader& in) {
  in.Read("camInitSize", camInitSize);
  in.Read("screne_width", screne_width);
  in.Read("screne_height", screne_height);
}

float CameraAuto::OrthographicSize() const {
  // The visible width is twice this size times the canvas's aspect, so dividing by that aspect
  // keeps the width. A size of 5 designed for 2:1 becomes 10 on a 1:1 canvas, and both show 20
  // units across.
  return camInitSize * (screne_width / screne_height) / (kCanvasSize.x / kCanvasSize.y);
}

void CameraAuto::OnCreate() {
  GetNode().SetScale(kCanvasSize.y / 2 / kCanvasUnitsPerWorldUnit / OrthographicSize());
}

void DragThresholdAdjustment::Load(LayoutReader& in) {
  in.Read("autoAdjust", autoAdjust);
  in.Read("referenceValue", referenceValue);
}

void DragThresholdAdjustment::OnCreate() {
  constexpr float kCanvasUnitsPerInch = 326;
  // With the default reference of 40, 326 / 40 = 8.15 is rounded up to 9.
  if (autoAdjust) Input::Instance().dragThreshold = std::ceil(kCanvasUnitsPerInch / referenceValue);
}

void ShowFPS::Load(LayoutReader& in) { in.Read("Update_Interval", Update_Interval); }

void ShowFPS::OnStart() {
  lastInterval = Time::RealNow();
  Node& corner = GetNode().AddChild("fps");
  corner.SetAnchors({0, 1}, {0, 1});
  corner.SetPivot({0, 1});
  corner.SetSize({300, 56});
  label = corner.AddComponent<Text>();
  label->SetAlignment({0, 1});
  label->SetFontSize(40);
  label->SetColor({1, 0, 0});
}

void ShowFPS::OnUpdate() {
  ++frames;
  const double elapsed = Time::RealNow() - lastInterval;
  if (elapsed <= static_cast<double>(Update_Interval)) return;
  label->SetText(fmt::format("FPS:{:.2f}", std::exchange(frames, 0) / elapsed));
  lastInterval = Time::RealNow();
}

void BezierCurve::Load(LayoutReader& in) {
  Fill::Load(in);
  in.Read("accuracy", accuracy);
  in.Find("point", points);
}

Vec2 BezierCurve::PointAt(float t) const {
  if (points.size() != 3 && points.size() != 4) return {};
  std::vector<Vec2> level;
  for (const Ref<Node>& point : points) level.push_back(GetNode().WorldToLocal(point->WorldPosition()));
  // Each pass blends neighbours in place and drops the last entry, until one point is left. At t =
  // 0.5 the x values 0, 10, 0 become 5, 5 and then 5.
  for (; level.size() > 1; level.pop_back()) {
    for (std::size_t i = 0; i + 1 < level.size(); ++i) level[i] = Lerp(level[i], level[i + 1], t);
  }
  return level.front();
}

// The points may move at any time, and may lie anywhere.
void BezierCurve::Draw(DrawContext& context) {
  InvalidateMesh();
  Submit(context);
}

void BezierCurve::BuildMesh(Mesh& mesh) {
  for (int i = 0; i < accuracy; ++i) {
    const Vec2 from = PointAt(static_cast<float>(i) / accuracy);
    const Vec2 along = PointAt(static_cast<float>(i + 1) / accuracy) - from;
    // Ends that coincide, as they do when PointAt falls back to the origin, give no direction and
    // would divide by zero below.
    if (along == Vec2{}) continue;
    // The quad's x axis becomes the whole segment and its y axis the unit normal, so the thickness
    // does not depend on the segment's length.
    const Transform place{along, Vec2{-along.y, along.x} / along.Length(), from};
    mesh.AddQuad({{0, -1}, {1, 1}}, Rgba::From(GetColor()));
    for (Vertex& corner : std::span(mesh.vertices).last(4)) corner.position = place(corner.position);
  }
}

}  // namespace qingya
