/*
 * Builds image shapes other than the plain rectangle, tests hits against an outline and spaces out
 * the glyphs of labels. The circle and the banded sprite map points of the node's rectangle to
 * matching fractions of the texture, so the shape cuts the picture instead of squeezing it. The
 * skewed image and the text effect instead move vertices that have already been built.
 */
#include "framework/widgets/ImageVariants.h"

#include <numbers>

#include "engine/render/DrawList.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Text.h"

namespace qingya {

QINGYA_COMPONENT(CircleImage);
QINGYA_COMPONENT(PreciseImage);
QINGYA_COMPONENT(SpriteMeshImage);
QINGYA_COMPONENT(TransparencyImage);
QINGYA_COMPONENT(UISkewImage);
QINGYA_COMPONENT(TextSpacing);

void CircleImage::Load(LayoutReader& in) {
  Image::Load(in);
  in.Read("segements", segements);
  in.Read("showPercent", showPercent);
}

// A fan of triangles around vertex 0, the centre; rim point k is vertex k + 1. With 4 segments and
// `showPercent` 0.5, `shown` is 2: rim points at 0, 90 and 180 degrees, and the triangles {1, 0,
// 2} and {2, 0, 3}.
void CircleImage::BuildMesh(Mesh& mesh) {
  const Rect rect = GetNode().LocalRect();
  if (rect.IsEmpty() || segements < 1) return;
  const auto addPoint = [&](Vec2 offset) {
    // The radius is half the width, so the rim can leave a low rectangle: at 100 by 50, a y offset
    // of 50 gives 1.5, clamped to 1.
    const Vec2 fraction{0.5f + offset.x / rect.Size().x,
                        std::clamp(0.5f + offset.y / rect.Size().y, 0.f, 1.f)};
    mesh.vertices.push_back({rect.Center() + offset, Rgba::From(GetColor()), kWholeTexture.At(fraction)});
  };
  addPoint({});
  const int shown = static_cast<int>(segements * showPercent);
  for (int k = 0; k <= shown; ++k) {
    const float angle = k * 2 * std::numbers::pi_v<float> / segements;
    addPoint(Vec2{std::cos(angle), std::sin(angle)} * (rect.Size().x / 2));
    if (k < shown) mesh.indices.insert(mesh.indices.end(), {k + 1, 0, k + 2});
  }
}

void CircleImage::Submit(DrawContext& context) {
  GetSprite() ? Image::Submit(context) : context.DrawSolid(CurrentMesh());
}

void PreciseImage::Load(LayoutReader& in) {
  Image::Load(in);
  std::vector<float> numbers;
  if (!in.Read("polygon", numbers) || numbers.size() % 2 != 0) in.Fail("polygon needs pairs of numbers");
  for (std::size_t i = 0; i < numbers.size(); i += 2) polygon.push_back({numbers[i], numbers[i + 1]});
}

// A ray to the right from a point inside crosses the outline an odd number of times.
bool PreciseImage::IsHit(Vec2 point) const {
  bool isInside = false;
  // Starting from the last point includes the edge that closes the outline.
  Vec2 from = polygon.back();
  for (const Vec2 to : polygon) {
    // Level edges give false, so the division by their zero height is never evaluated. A corner
    // where the outline passes on upwards or downwards counts for one of its two edges only.
    const bool spansPoint = (from.y > point.y) != (to.y > point.y);
    isInside ^= spansPoint && point.x < Lerp(from.x, to.x, (point.y - from.y) / (to.y - from.y));
    from = to;
  }
  return isInside;
}

// The outline is a stack of bands, each as wide as the ink in it.
void SpriteMeshImage::BuildMesh(Mesh& mesh) {
  if (!GetSprite()) return Image::BuildMesh(mesh);
  constexpr float kBands = 16;
  // Scaled to about 16 rows: a sprite 64 high is drawn at 0.25.
  const Bitmap coarse = GetSprite()->Rasterise(kBands / GetSprite()->Size().y);
  const Rect rect = GetNode().LocalRect();
  const auto fractionAt = [&](int x, int y) {
    // Bitmap rows count downwards and local y upwards, so row 0 of 16 spans 15/16 to 1.
    return Vec2{static_cast<float>(x) / coarse.width, 1 - static_cast<float>(y) / coarse.height};
  };
  for (int y = 0; y < coarse.height; ++y) {
    int left = 0;
    int right = coarse.width;
    while (left < right && coarse.At(left, y).a == 0) ++left;
    while (left < right && coarse.At(right - 1, y).a == 0) --right;
    // A band without ink adds no quad.
    if (left == right) continue;
    const Vec2 min = fractionAt(left, y + 1);
    const Vec2 max = fractionAt(right, y);
    mesh.AddQuad({rect.At(min), rect.At(max)}, Rgba::From(GetColor()),
                 {kWholeTexture.At(min), kWholeTexture.At(max)});
  }
}

void UISkewImage::Load(LayoutReader& in) {
  Image::Load(in);
  in.Read("offsetLeftButtom", offsets[LeftButtom]);
  in.Read("offsetLeftTop", offsets[LeftTop]);
  in.Read("offsetRightTop", offsets[RightTop]);
  in.Read("offsetRightButtom", offsets[RightButtom]);
}

void UISkewImage::SetOffset(Corner corner, Vec2 offset) {
  offsets[corner] = offset;
  // The offsets take effect only in `BuildMesh`, so the mesh has to be built again.
  InvalidateMesh();
}

void UISkewImage::BuildMesh(Mesh& mesh) {
  Image::BuildMesh(mesh);
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    // Vertices with an index above `RightButtom` share its offset, which keeps the lookup inside
    // the array.
    mesh.vertices[i].position = mesh.vertices[i].position + offsets[std::min<std::size_t>(i, RightButtom)];
  }
}

void TextSpacing::Load(LayoutReader& in) { in.Read("textSpacing", textSpacing); }

void TextSpacing::ModifyMesh(Mesh& mesh) {
  const Text* label = GetNode().GetComponent<Text>();
  if (!label) return Log::Error("Missing Text component");
  // One column number per quad of four vertices; each vertex moves by that number times the
  // spacing. With 3 entries, vertex 17 lies in quad 4, and 4 % 3 picks entry 1.
  const std::vector<int>& columns = label->QuadColumns();
  // An outline before this effect has repeated the quads.
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i)
    mesh.vertices[i].position.x += textSpacing * columns[i / 4 % columns.size()];
}

}  // namespace qingya
