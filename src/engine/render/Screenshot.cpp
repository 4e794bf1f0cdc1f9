/*
 * Draws the scene into a bitmap on the CPU. A draw list is built from the scene's root, and its
 * batches are painted in list order over a background colour, so later ones cover earlier ones.
 * Each triangle tests pixel centres against its three edges, and the shares that come out of that
 * test also blend the texture coordinates at which the texture is sampled.
 */
#include "engine/render/Screenshot.h"

#include <array>
#include <map>

#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"
#include "engine/text/GlyphAtlas.h"

// SDL's software renderer does not filter textures on triangles, so it would not show what players see.

namespace qingya {
namespace {

Color ToColor(Rgba pixel) { return Color::FromBytes(pixel.r, pixel.g, pixel.b, pixel.a); }

// Bilinear, with texel centres at half positions: in a texture 4 wide, u = 0.5 gives x = 1.5, an
// even mix of texels 1 and 2. The clamps repeat the border texels.
Color Sample(const Bitmap& texture, Vec2 uv) {
  const float x = std::clamp(uv.x * texture.width - 0.5f, 0.f, texture.width - 1.f);
  const float y = std::clamp(uv.y * texture.height - 0.5f, 0.f, texture.height - 1.f);
  const int left = static_cast<int>(x);
  const int top = static_cast<int>(y);
  const int right = std::min(left + 1, texture.width - 1);
  const auto row = [&](int line) {
    return Lerp(ToColor(texture.At(left, line)), ToColor(texture.At(right, line)), x - left);
  };
  return Lerp(row(top), row(std::min(top + 1, texture.height - 1)), y - top);
}

/// Twice the signed area of a triangle, in whole sub-pixels so that neighbours agree on their shared edge.
std::int64_t Area(Vec2 a, Vec2 b, Vec2 c) {
  const auto fixed = [](float value) { return static_cast<std::int64_t>(value * 256); };
  return (fixed(b.x) - fixed(a.x)) * (fixed(c.y) - fixed(a.y)) -
         (fixed(b.y) - fixed(a.y)) * (fixed(c.x) - fixed(a.x));
}

void DrawTriangle(Bitmap& target, std::array<Vertex, 3> corners, const Bitmap* texture, const Rect& clip) {
  auto& [a, b, c] = corners;
  // The inside test needs a positive area. Swapping also makes two neighbours walk their shared
  // edge in opposite directions, which `ownsEdge` relies on.
  if (Area(a.position, b.position, c.position) < 0) std::swap(b, c);
  const auto whole = static_cast<float>(Area(a.position, b.position, c.position));
  const auto [left, right] = std::minmax({a.position.x, b.position.x, c.position.x});
  const auto [top, bottom] = std::minmax({a.position.y, b.position.y, c.position.y});
  const Rect box = clip.Intersection({{left, top}, {right, bottom}});
  if (whole == 0 || box.IsEmpty()) return;

  // The share of the opposite corner; negative outside. A point on an edge belongs to one side only.
  const auto weight = [whole](Vec2 from, Vec2 to, Vec2 point) {
    const std::int64_t area = Area(from, to, point);
    const bool ownsEdge = from.y != to.y ? from.y > to.y : from.x < to.x;
    return area == 0 && !ownsEdge ? -1.f : area / whole;
  };
  // One colour for the whole triangle, taken from the first corner, which the swap leaves in
  // place.
  const Color tint = ToColor(a.color);
  for (int y = static_cast<int>(box.min.y); y < box.max.y; ++y) {
    for (int x = static_cast<int>(box.min.x); x < box.max.x; ++x) {
      const Vec2 point{x + 0.5f, y + 0.5f};
      const float shareA = weight(b.position, c.position, point);
      const float shareB = weight(c.position, a.position, point);
      const float shareC = weight(a.position, b.position, point);
      if (shareA < 0 || shareB < 0 || shareC < 0) continue;
      const Color paint =
          texture ? tint * Sample(*texture, a.uv * shareA + b.uv * shareB + c.uv * shareC) : tint;
      Rgba& pixel = target.At(x, y);
      // Straight alpha: paint at 0.25 gives a quarter of itself and three quarters of what was
      // there. The result stays opaque.
      pixel = Rgba::From(Lerp(ToColor(pixel), paint, paint.a).WithAlpha(1));
    }
  }
}

}  // namespace

Bitmap TakeScreenshot(float density) {
  DrawList list;
  list.Build(Scene::Instance().Root(), density);
  Bitmap target{static_cast<int>(list.size.x), static_cast<int>(list.size.y)};
  target.pixels.assign(static_cast<std::size_t>(target.width) * target.height, Rgba::From(Palette::kInk));

  // Rasterised once for each sprite and density in this call. Map entries do not move, so
  // `texture` stays valid as others are added.
  std::map<std::pair<const Sprite*, float>, Bitmap> textures;
  for (const auto& [paint, clip, firstIndex, indexCount] : list.batches) {
    // Null, for a batch with neither glyphs nor a sprite, means plain colour.
    const Bitmap* texture = paint.isGlyphs ? &GlyphAtlas::Instance().Pixels() : nullptr;
    if (paint.sprite) {
      Bitmap& cached = textures[{paint.sprite, paint.pixelsPerUnit}];
      if (cached.pixels.empty()) cached = paint.sprite->Rasterise(paint.pixelsPerUnit);
      texture = &cached;
    }
    const auto corner = [&](int i) { return list.mesh.vertices[list.mesh.indices[i]]; };
    for (int i = firstIndex; i < firstIndex + indexCount; i += 3) {
      DrawTriangle(target, {corner(i), corner(i + 1), corner(i + 2)}, texture, clip);
    }
  }
  return target;
}

}  // namespace qingya
