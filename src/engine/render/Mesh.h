#pragma once

#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/system/Geometry.h"

namespace qingya {

struct Vertex {
  Vec2 position;
  Rgba color;
  /// Fractions of the texture, from its top-left corner.
  Vec2 uv;

  friend bool operator==(const Vertex&, const Vertex&) = default;
};

/// Maps a quad's bottom-left and top-right corners to those of the whole texture.
inline constexpr Rect kWholeTexture{{0, 1}, {1, 0}};

/// Triangles: three indices each.
struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<int> indices;

  void Clear() {
    vertices.clear();
    indices.clear();
  }

  /// Adds the corners bottom-left, top-left, top-right, bottom-right.
  void AddQuad(const Rect& rect, Rgba color, const Rect& uv = kWholeTexture) {
    const int first = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), {{rect.min, color, uv.min},
                                     {{rect.min.x, rect.max.y}, color, {uv.min.x, uv.max.y}},
                                     {rect.max, color, uv.max},
                                     {{rect.max.x, rect.min.y}, color, {uv.max.x, uv.min.y}}});
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }

  friend bool operator==(const Mesh&, const Mesh&) = default;
};

}  // namespace qingya
