#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Node.h"

namespace qingya {

/// A component that shows a mesh. The mesh is kept until the graphic or its rectangle changes.
class Graphic : public Component {
 public:
  Color GetColor() const { return color; }
  void SetColor(Color value);

  void InvalidateMesh() { isMeshStale = true; }
  /// The mesh with the node's effects applied.
  const Mesh& CurrentMesh();

  void Load(LayoutReader& in) override;
  void Draw(DrawContext& context) override;

 protected:
  virtual void BuildMesh(Mesh& mesh) = 0;
  virtual void Submit(DrawContext& context) = 0;

 private:
  Color color;
  Mesh cachedMesh;
  Rect meshRect;
  bool isMeshStale = true;
};

/// Changes the mesh of the graphic on its node.
class MeshEffect : public Component {
 public:
  virtual void ModifyMesh(Mesh& mesh) = 0;

 protected:
  void InvalidateMesh();
  void OnEnable() override { InvalidateMesh(); }
  void OnDisable() override { InvalidateMesh(); }
};

/// A rectangle of one colour, for shades and flashes.
class Fill : public Graphic {
 protected:
  void BuildMesh(Mesh& mesh) override;
  void Submit(DrawContext& context) override;
};

}  // namespace qingya
