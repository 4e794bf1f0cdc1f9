#pragma once

#include <vector>

#include "engine/ui/Text.h"
#include "framework/MonoBase.h"

namespace qingya {

/// Marks content that must stay clear of a screen's notches. A window has none.
class AutoSafeArea : public MonoBase {};

/// Scales its node, the stage, so that the designed width stays visible on a canvas of another shape.
class CameraAuto : public Component {
 public:
  /// Half the visible height, in world units.
  float OrthographicSize() const;
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;

 private:
  float camInitSize = kCanvasSize.y / 2 / kCanvasUnitsPerWorldUnit;
  float screne_width = kCanvasSize.x;
  float screne_height = kCanvasSize.y;
};

/// Sets how far a tap may slip from the density of the screen that the canvas is designed for.
class DragThresholdAdjustment : public Component {
 public:
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;

 private:
  bool autoAdjust = true;
  float referenceValue = 40;
};

/// Shows the frame rate in the top-left corner of its node.
class ShowFPS : public Component {
 public:
  void Load(LayoutReader& in) override;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  float Update_Interval = 0.5f;
  double lastInterval = 0;
  int frames = 0;
  Ref<Text> label;
};

/// A thin line along the Bézier curve through the three or four nodes named "point", for laying out paths.
class BezierCurve : public Fill {
 public:
  /// The origin unless there are three or four points.
  Vec2 PointAt(float t) const;
  void Load(LayoutReader& in) override;
  void Draw(DrawContext& context) override;

 protected:
  void BuildMesh(Mesh& mesh) override;

 private:
  std::vector<Ref<Node>> points;
  int accuracy = 20;
};

}  // namespace qingya
