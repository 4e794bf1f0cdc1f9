/*
 * Flattens a node tree into one mesh in pixels, cut into batches that share a paint and a clip.
 * DrawTree walks the nodes depth first, carrying transform, alpha and clip down; components draw
 * through the context, and their meshes end in Append, which converts and stores them. SpritesOf
 * takes the same walk in collecting mode and keeps only the paints.
 */
#include "engine/render/DrawList.h"

#include <span>

#include "engine/scene/Node.h"
#include "engine/text/GlyphAtlas.h"

namespace qingya {

void DrawList::Build(Node& root, float density) {
  GlyphAtlas& atlas = GlyphAtlas::Instance();
  atlas.SuitTo(density);
  size = {std::round(kCanvasSize.x * density), std::round(kCanvasSize.y * density)};
  // An atlas that fills up starts afresh, which spoils the text drawn before; a second pass mends that.
  for (int pass = 0, generation = -1; pass < 2 && generation != atlas.Generation(); ++pass) {
    // Noted before drawing, so the loop condition can tell whether the atlas started afresh during
    // this pass; if it did not, one pass is enough.
    generation = atlas.Generation();
    mesh.Clear();
    batches.clear();
    DrawContext context(*this, density);
    Log::Guard("drawing: ", [&] { context.DrawTree(root); });
  }
}

std::vector<Paint> DrawList::SpritesOf(Node& node, float density) {
  DrawList list;
  list.size = {std::round(kCanvasSize.x * density), std::round(kCanvasSize.y * density)};
  DrawContext context(list, density);
  context.isCollecting = true;
  // DrawTree applies only the node's own local transform, so those of its ancestors must be in
  // place first.
  if (const Node* parent = node.Parent()) context.transform = context.transform * parent->WorldTransform();
  Log::Guard("gathering sprites: ", [&] {
    node.UpdateLayout();
    context.DrawTree(node);
  });
  std::vector<Paint> sprites;
  for (const Batch& batch : list.batches) {
    // Whole paints are compared, so a sprite wanted at two densities is listed twice.
    if (batch.paint.sprite && std::ranges::find(sprites, batch.paint) == sprites.end())
      sprites.push_back(batch.paint);
  }
  return sprites;
}

// Puts the canvas origin at the centre of the target and turns y downwards: at density 2, the
// point (10, 5) lands 20 pixels right of the centre and 10 above it.
DrawContext::DrawContext(DrawList& target, float scale)
    : list(target),
      density(scale),
      transform{{scale, 0}, {0, -scale}, target.size / 2},
      clip{{}, target.size} {}

void DrawContext::DrawTree(Node& node) {
  if (!node.IsActive() || (node.Alpha() <= 0 && !isCollecting)) return;
  const Transform outerTransform = std::exchange(transform, transform * node.LocalTransform());
  const float outerAlpha = std::exchange(alpha, alpha * std::min(node.Alpha(), 1.f));
  const Rect outerClip = clip;

  for (const auto& component : node.Components()) {
    if (IsDrawn(*component)) component->Draw(*this);
  }
  // Set after the node's own components have drawn, so it limits only the children. Under a
  // rotation the clip is the bounding box of the turned rectangle, not its exact outline.
  if (node.clipsChildren) clip = clip.Intersection(transform.Bounds(node.LocalRect()));
  for (int i = 0; i < node.ChildCount() && !clip.IsEmpty(); ++i) DrawTree(node.Child(i));

  transform = outerTransform;
  alpha = outerAlpha;
  clip = outerClip;
}

bool DrawContext::IsDrawn(const Component& component) const {
  // A panel not yet shown has never been active, so its components are not live yet.
  return component.IsLive() || (isCollecting && component.IsEnabled());
}

float DrawContext::Density(float magnification) const {
  constexpr float kSmallestStep = 0.25f;
  constexpr float kLargestStep = 4;
  // A picture may be blown up a little before the next step is worth its memory.
  constexpr float kTolerance = 1.15f;
  const auto squared = [](Vec2 v) { return v.x * v.x + v.y * v.y; };
  const float wanted =
      std::sqrt(std::max(squared(transform.xAxis), squared(transform.yAxis))) * magnification;
  // Steps double from 0.25 until one is within tolerance of the need. At density 1, a wanted 1.1
  // stops at step 1, which serves up to 1.15, while 1.2 goes on to step 2.
  float step = kSmallestStep;
  while (step < kLargestStep && step * density * kTolerance < wanted) step *= 2;
  return step * density;
}

void DrawContext::DrawSprite(const Mesh& mesh, const Sprite& sprite, float magnification) {
  Append(mesh, {&sprite, sprite.Id(), Density(magnification)}, transform);
}

void DrawContext::DrawSprite(const Sprite& sprite, const Rect& rect, const Transform& placement, Color tint) {
  const Transform own = std::exchange(transform, transform * placement);
  if (tint.a > 0 && IsVisible(rect)) {
    quad.Clear();
    quad.AddQuad(rect, Rgba::From(tint));
    // Only the widths are compared: a sprite 50 units wide shown in a rect of 100 has
    // magnification 2.
    DrawSprite(quad, sprite, rect.Size().x / sprite.Size().x);
  }
  transform = own;
}

void DrawContext::DrawGlyphs(const Mesh& mesh) {
  if (isCollecting) return;
  // Glyphs lie on whole pixels from the node's origin, and stay crisp only if that does too.
  Transform snapped = transform;
  snapped.origin = {std::round(transform.origin.x), std::round(transform.origin.y)};
  Append(mesh, {.isGlyphs = true}, snapped);
}

void DrawContext::Append(const Mesh& mesh, const Paint& paint, const Transform& toPixels) {
  // An empty mesh must not open a batch: the renderer takes the lowest and highest index of each
  // one.
  if (mesh.indices.empty()) return;
  auto& [vertices, indices] = list.mesh;
  const int firstVertex = static_cast<int>(vertices.size());
  const int firstIndex = static_cast<int>(indices.size());
  vertices.insert(vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
  indices.insert(indices.end(), mesh.indices.begin(), mesh.indices.end());
  for (Vertex& vertex : std::span(vertices).subspan(firstVertex)) {
    vertex.position = toPixels(vertex.position);
    // Full alpha leaves 255 untouched, which the renderer requires before it draws an opaque
    // picture without blending.
    vertex.color.a = static_cast<std::uint8_t>(vertex.color.a * alpha);
  }
  // Indices arrive counted from the mesh's own first vertex; behind 4 stored vertices, 0, 1, 2
  // become 4, 5, 6.
  for (int& index : std::span(indices).subspan(firstIndex)) index += firstVertex;

  // Only the last batch may grow. Joining an earlier one with the same paint would change what is
  // painted over what.
  if (list.batches.empty() || list.batches.back().paint != paint || list.batches.back().clip != clip) {
    list.batches.push_back({paint, clip, firstIndex});
  }
  list.batches.back().indexCount += static_cast<int>(mesh.indices.size());
}

}  // namespace qingya
