/*
 * Draws shifted, recoloured copies of a mesh underneath the mesh itself. ModifyMesh does the
 * copying and asks the virtual Offsets where the copies go; CircleOutline answers with concentric
 * rings. The vertex count grows with the number of offsets: the default rings of 4 and 6 make it
 * eleven times as large.
 */
#include "framework/CircleOutline.h"

#include <numbers>

#include "engine/ui/LayoutReader.h"

namespace qingya {

QINGYA_COMPONENT(CircleOutline);

void ModifiedShadow::SetEffectColor(Color color) {
  effectColor = color;
  InvalidateMesh();
}

void ModifiedShadow::Load(LayoutReader& in) {
  in.Read("outline", effectColor);
  in.Read("outlineDistance", effectDistance);
  in.Read("useGraphicAlpha", useGraphicAlpha);
}

void ModifiedShadow::ModifyMesh(Mesh& mesh) {
  const std::vector<Vec2> offsets = Offsets();
  const Mesh original = std::exchange(mesh, {});
  mesh.vertices.reserve(original.vertices.size() * (offsets.size() + 1));
  mesh.indices.reserve(original.indices.size() * (offsets.size() + 1));
  const auto addCopy = [&](auto change) {
    // Indices must be shifted to the copy's own vertices: for a quad of 4, index 2 of the second
    // copy becomes 6.
    const int first = static_cast<int>(mesh.vertices.size());
    for (const Vertex& vertex : original.vertices) mesh.vertices.push_back(change(vertex));
    for (const int index : original.indices) mesh.indices.push_back(first + index);
  };
  const Rgba color = Rgba::From(effectColor);
  for (const Vec2 offset : offsets) {
    addCopy([&](const Vertex& vertex) {
      return Vertex{vertex.position + offset, useGraphicAlpha ? color * Rgba{.a = vertex.color.a} : color,
                    vertex.uv};
    });
  }
  // Goes in last, so that the original is drawn over its copies.
  addCopy(std::identity());
}

void CircleOutline::SetRings(int count, int first, int increment) {
  circleCount = std::max(count, 1);
  firstSample = std::max(first, 2);
  sampleIncrement = std::max(increment, 1);
  InvalidateMesh();
}

void CircleOutline::Load(LayoutReader& in) {
  ModifiedShadow::Load(in);
  in.Read("circleCount", circleCount);
  in.Read("firstSample", firstSample);
  in.Read("sampleIncrement", sampleIncrement);
  // Passes the values just read through SetRings for its lower limits; Offsets divides by the ring
  // and sample counts.
  SetRings(circleCount, firstSample, sampleIncrement);
}

std::vector<Vec2> CircleOutline::Offsets() const {
  std::vector<Vec2> offsets;
  for (int ring = 1; ring <= circleCount; ++ring) {
    const int samples = firstSample + (ring - 1) * sampleIncrement;
    const float step = 2 * std::numbers::pi_v<float> / samples;
    for (int sample = 0; sample < samples; ++sample) {
      // Odd rings are turned by half a step to stagger the copies: with the defaults the inner
      // ring starts at 45 degrees and the outer at 0.
      const float angle = step * (sample + (ring % 2 == 1 ? 0.5f : 0));
      offsets.push_back(effectDistance * Vec2{std::cos(angle), std::sin(angle)} * ring / circleCount);
    }
  }
  return offsets;
}

}  // namespace qingya
