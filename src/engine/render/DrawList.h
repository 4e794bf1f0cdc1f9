#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"

namespace qingya {

class Component;
class Node;

/// What a run of triangles is painted with: a sprite, the glyph atlas, or only its vertex colours.
struct Paint {
  /// Valid until the scene next changes.
  const Sprite* sprite = nullptr;
  std::uint64_t spriteId = 0;
  /// The density at which the sprite is wanted.
  float pixelsPerUnit = 0;
  bool isGlyphs = false;

  friend bool operator==(const Paint&, const Paint&) = default;
};

/// One frame as triangles in pixels, y down, ready for any back end.
struct DrawList {
  struct Batch {
    Paint paint;
    Rect clip;
    int firstIndex = 0;
    int indexCount = 0;

    friend bool operator==(const Batch&, const Batch&) = default;
  };

  /// Replaces the content with the picture of the scene, `density` pixels to a canvas unit.
  void Build(Node& root, float density);
  /// The sprites, each once, that drawing `node` where it stands would take, seen through fades and through
  /// an inactive parent: what a panel about to be shown needs before its first frame.
  static std::vector<Paint> SpritesOf(Node& node, float density);

  Vec2 size;
  Mesh mesh;
  std::vector<Batch> batches;

  friend bool operator==(const DrawList&, const DrawList&) = default;
};

/// What a component draws with. Coordinates are those of its node.
class DrawContext {
 public:
  /// Pixels to a unit of the node, in coarse steps, so that a growing picture is not rendered anew each
  /// frame.
  float Density(float magnification = 1) const;
  bool IsVisible(const Rect& local) const { return !transform.Bounds(local).Intersection(clip).IsEmpty(); }

  void DrawSolid(const Mesh& mesh) { Append(mesh, {}, transform); }
  /// `magnification` says how many times its own size the mesh shows the sprite.
  void DrawSprite(const Mesh& mesh, const Sprite& sprite, float magnification = 1);
  /// The whole sprite in `rect`, moved by `placement`.
  void DrawSprite(const Sprite& sprite, const Rect& rect, const Transform& placement, Color tint);
  void DrawGlyphs(const Mesh& mesh);

 private:
  friend DrawList;

  DrawContext(DrawList& list, float density);
  void DrawTree(Node& node);
  bool IsDrawn(const Component& component) const;
  void Append(const Mesh& mesh, const Paint& paint, const Transform& toPixels);

  DrawList& list;
  float density;
  Transform transform;
  Rect clip;
  float alpha = 1;
  /// Only gathering what would be drawn, so that a node faded out or not yet shown counts.
  bool isCollecting = false;
  Mesh quad;
};

}  // namespace qingya
