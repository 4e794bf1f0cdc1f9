/*
 * Builds a graphic's mesh when it is asked for and reuses it while nothing has changed. Draw skips
 * what is transparent or out of view, and Submit fetches the mesh through CurrentMesh.
 */
#include "engine/ui/Graphic.h"

#include "engine/render/DrawList.h"
#include "engine/ui/LayoutReader.h"

namespace qingya {

QINGYA_COMPONENT(Fill);

void Graphic::SetColor(Color value) {
  if (std::exchange(color, value) != value) InvalidateMesh();
}

void Graphic::Load(LayoutReader& in) { in.Read("color", color); }

const Mesh& Graphic::CurrentMesh() {
  const Rect rect = GetNode().LocalRect();
  if (!isMeshStale && rect == meshRect) return cachedMesh;
  cachedMesh.Clear();
  BuildMesh(cachedMesh);
  // Effects run in component order, each on the result of the one before. Disabled ones are left
  // out, which is why switching an effect marks the mesh stale.
  for (const auto& component : GetNode().Components()) {
    auto* effect = dynamic_cast<MeshEffect*>(component.get());
    if (effect && effect->IsEnabled()) effect->ModifyMesh(cachedMesh);
  }
  meshRect = rect;
  isMeshStale = false;
  return cachedMesh;
}

void Graphic::Draw(DrawContext& context) {
  // Outlines and overflowing text reach a little beyond the rectangle.
  constexpr Insets kReach{-40, -40, -40, -40};
  // Negative insets widen the rectangle: 100 by 50 is tested as 180 by 130.
  if (color.a > 0 && context.IsVisible(kReach.Shrink(GetNode().LocalRect()))) Submit(context);
}

void MeshEffect::InvalidateMesh() {
  if (auto* graphic = GetNode().GetComponent<Graphic>()) graphic->InvalidateMesh();
}

void Fill::BuildMesh(Mesh& mesh) { mesh.AddQuad(GetNode().LocalRect(), Rgba::From(GetColor())); }

void Fill::Submit(DrawContext& context) { context.DrawSolid(CurrentMesh()); }

}  // namespace qingya
