#pragma once

#include "engine/ui/Graphic.h"

namespace qingya {

/// A mesh effect that puts coloured copies of a graphic behind it.
class ModifiedShadow : public MeshEffect {
 public:
  void SetEffectColor(Color color);

  void Load(LayoutReader& in) override;
  void ModifyMesh(Mesh& mesh) override;

 protected:
  /// Where the copies lie.
  virtual std::vector<Vec2> Offsets() const { return {}; }

  Vec2 effectDistance{1, -1};

 private:
  Color effectColor{0, 0, 0, 0.5f};
  bool useGraphicAlpha = true;
};

/// Outlines a text with rings of copies.
class CircleOutline : public ModifiedShadow {
 public:
  /// At least one ring, of at least two copies, and at least one more in each further ring.
  void SetRings(int circleCount, int firstSample, int sampleIncrement);

  void Load(LayoutReader& in) override;

 protected:
  std::vector<Vec2> Offsets() const override;

 private:
  int circleCount = 2;
  int firstSample = 4;
  int sampleIncrement = 2;
};

}  // namespace qingya
