#pragma once

#include <array>
#include <vector>

#include "engine/ui/Image.h"

namespace qingya {

/// The sprite cut to a disc, or to a sector of one that runs counter-clockwise from the right.
class CircleImage : public Image {
 public:
  void Load(LayoutReader& in) override;

 protected:
  void BuildMesh(Mesh& mesh) override;
  void Submit(DrawContext& context) override;

 private:
  int segements = 100;
  float showPercent = 1;
};

/// Takes taps only inside `polygon`, a list of points round the node's pivot.
class PreciseImage : public Image {
 public:
  void Load(LayoutReader& in) override;
  bool IsHit(Vec2 localPoint) const override;

 private:
  std::vector<Vec2> polygon;
};

/// Draws only the outline that encloses the sprite's visible pixels, instead of its whole rectangle.
class SpriteMeshImage : public Image {
 protected:
  void BuildMesh(Mesh& mesh) override;
};

/// An invisible area that stops taps.
class TransparencyImage : public Image {
 protected:
  void OnCreate() override { GetNode().blocksPointer = true; }
  void BuildMesh(Mesh&) override {}
};

/// An image whose four corners can each be pulled aside.
class UISkewImage : public Image {
 public:
  enum Corner { LeftButtom, LeftTop, RightTop, RightButtom };

  Vec2 Offset(Corner corner) const { return offsets[corner]; }
  void SetOffset(Corner corner, Vec2 offset);

  void Load(LayoutReader& in) override;

 protected:
  void BuildMesh(Mesh& mesh) override;

 private:
  std::array<Vec2, 4> offsets;
};

/// Puts extra space between the characters of the label on its node.
class TextSpacing : public MeshEffect {
 public:
  void Load(LayoutReader& in) override;
  void ModifyMesh(Mesh& mesh) override;

 private:
  float textSpacing = 1;
};

}  // namespace qingya
