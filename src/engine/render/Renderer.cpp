#include "engine/render/Renderer.h"

#include <algorithm>
#include <span>

#include "engine/render/SpriteRasteriser.h"
#include "engine/text/GlyphAtlas.h"

namespace qingya {
namespace {

constexpr std::size_t kTextureBudget = 20 << 20;
constexpr Rgba kLetterbox{20, 22, 38};
/// What a texture whose every pixel is opaque carries as its user data.
constexpr char kOpaqueMark = 0;

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) &&
              offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

SDL_Rect ToPixels(const Rect& rect) {
  const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
  return {whole(rect.min.x), whole(rect.min.y), whole(rect.Size().x), whole(rect.Size().y)};
}

}  // namespace

Renderer::Renderer(SDL_Window& window) : renderer(SDL_CreateRenderer(&window, -1, 0), SDL_DestroyRenderer) {
  if (!renderer) throw std::runtime_error(fmt::format("cannot draw on the window: {}", SDL_GetError()));
  SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
}

Vec2 Renderer::OutputSize() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer.get(), &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

void Renderer::Present(const DrawList& list) {
  ++frame;
  isLastFrameWhole = true;
  SyncGlyphs();
  SDL_Renderer* const target = renderer.get();
  SDL_RenderSetClipRect(target, nullptr);
  SDL_SetRenderDrawColor(target, kLetterbox.r, kLetterbox.g, kLetterbox.b, kLetterbox.a);
  SDL_RenderClear(target);
  const Vec2 corner = (OutputSize() - list.size) / 2;
  const SDL_Rect viewport = ToPixels({corner, corner + list.size});
  SDL_RenderSetViewport(target, &viewport);

  std::vector<int> indices;
  for (const DrawList::Batch& batch : list.batches) {
    const SDL_Rect clip = ToPixels(batch.clip);
    SDL_RenderSetClipRect(target, &clip);
    // SDL checks every vertex that it is handed, so each batch gets only its own.
    const auto first = list.mesh.indices.begin() + batch.firstIndex;
    indices.assign(first, first + batch.indexCount);
    SDL_Texture* const texture = TextureOf(batch.paint);
    // A sprite with no pixels yet is left out rather than drawn as a blank.
    if (batch.paint.sprite && !texture) continue;
    const auto [lowest, highest] = std::ranges::minmax(indices);
    for (int& index : indices) index -= lowest;
    if (texture) {
      // An opaque picture drawn at full strength hides what is under it: drawn without blending, which saves
      // a software driver reading every pixel that it covers.
      const auto vertices = std::span(list.mesh.vertices).subspan(lowest, highest - lowest + 1);
      const bool isCover =
          SDL_GetTextureUserData(texture) == &kOpaqueMark &&
          std::ranges::all_of(vertices, [](const Vertex& vertex) { return vertex.color.a == 255; });
      SDL_SetTextureBlendMode(texture, isCover ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    SDL_RenderGeometry(target, texture, reinterpret_cast<const SDL_Vertex*>(&list.mesh.vertices[lowest]),
                       highest - lowest + 1, indices.data(), batch.indexCount);
  }
  SDL_RenderPresent(target);
  EvictUnused();
  SpriteRasteriser::Instance().EndFrame();
}

void Renderer::WarmUp() {
  SyncGlyphs();
  for (const SDL_BlendMode mode : {SDL_BLENDMODE_NONE, SDL_BLENDMODE_BLEND}) {
    SDL_SetTextureBlendMode(glyphs.get(), mode);
    DrawSpeck(glyphs.get());
  }
  SDL_RenderFlush(renderer.get());
}

void Renderer::WarmUpPlainShapes() {
  DrawSpeck(nullptr);
  // The first frame put on the screen costs some drivers several milliseconds more than the next: an empty
  // one, in the colour around the canvas, takes that.
  SDL_SetRenderDrawColor(renderer.get(), kLetterbox.r, kLetterbox.g, kLetterbox.b, kLetterbox.a);
  SDL_RenderClear(renderer.get());
  SDL_RenderPresent(renderer.get());
}

// A triangle too small to cover a pixel, clipped as a batch is.
void Renderer::DrawSpeck(SDL_Texture* texture) {
  constexpr float kSpeck = 0.01f;
  const SDL_Vertex speck[] = {{{0, 0}, {255, 255, 255, 0}, {0, 0}},
                              {{kSpeck, 0}, {255, 255, 255, 0}, {1, 0}},
                              {{0, kSpeck}, {255, 255, 255, 0}, {0, 1}}};
  const SDL_Rect clip{0, 0, 1, 1};
  SDL_RenderSetClipRect(renderer.get(), &clip);
  SDL_RenderGeometry(renderer.get(), texture, speck, 3, nullptr, 0);
  SDL_RenderSetClipRect(renderer.get(), nullptr);
}

void Renderer::DropTextures() {
  for (const auto& [key, texture] : sprites) SpriteRasteriser::Instance().Forget({key.first, key.second});
  sprites.clear();
  spriteBytes = 0;
  glyphGeneration = -1;
}

Renderer::Texture Renderer::MakeTexture(const Bitmap& bitmap) {
  Texture texture(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                    bitmap.width, bitmap.height),
                  SDL_DestroyTexture);
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

Renderer::Texture Renderer::Upload(const Bitmap& bitmap) {
  Texture texture = MakeTexture(bitmap);
  SDL_UpdateTexture(texture.get(), nullptr, bitmap.pixels.data(),
                    static_cast<int>(bitmap.width * sizeof(Rgba)));
  if (std::ranges::all_of(bitmap.pixels, [](Rgba pixel) { return pixel.a == 255; }))
    SDL_SetTextureUserData(texture.get(), const_cast<char*>(&kOpaqueMark));
  return texture;
}

bool Renderer::TakeMadeSprites() {
  bool isAnyTaken = false;
  for (auto& [key, bitmap] : SpriteRasteriser::Instance().TakeMade()) {
    SDL_Texture* const texture = Keep({key.sprite, key.pixelsPerUnit}, bitmap).texture.get();
    DrawSpeck(texture);
    // An opaque picture is drawn without blending too, which the driver readies apart.
    if (SDL_GetTextureUserData(texture) == &kOpaqueMark) {
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
      DrawSpeck(texture);
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    isAnyTaken = true;
  }
  if (isAnyTaken) SDL_RenderFlush(renderer.get());
  return isAnyTaken;
}

Renderer::SpriteTexture& Renderer::Keep(const std::pair<std::uint64_t, float>& key, const Bitmap& bitmap) {
  SpriteTexture& kept = sprites[key];
  spriteBytes -= kept.bytes;
  kept = {Upload(bitmap), bitmap.pixels.size() * sizeof(Rgba), frame};
  spriteBytes += kept.bytes;
  return kept;
}

SDL_Texture* Renderer::TextureOf(const Paint& paint) {
  if (!paint.sprite) return paint.isGlyphs ? glyphs.get() : nullptr;
  const std::pair key{paint.spriteId, paint.pixelsPerUnit};
  if (const auto found = sprites.find(key); found != sprites.end()) {
    found->second.lastFrame = frame;
    return found->second.texture.get();
  }
  // A picture made from pixels costs only its upload.
  if (!paint.sprite->Picture()) return Keep(key, paint.sprite->Rasterise(paint.pixelsPerUnit)).texture.get();
  SpriteRasteriser::Instance().Want(paint);
  isLastFrameWhole = false;
  return StandInFor(key);
}

// The same sprite at the density nearest to the one wanted, the larger on a tie, so that a resize or a
// growing picture shows something a little soft for a frame or two instead of nothing.
SDL_Texture* Renderer::StandInFor(const std::pair<std::uint64_t, float>& key) {
  const auto first = sprites.lower_bound({key.first, 0.f});
  const auto last = sprites.upper_bound({key.first, std::numeric_limits<float>::max()});
  SpriteTexture* nearest = nullptr;
  float nearestRatio = std::numeric_limits<float>::max();
  for (auto held = first; held != last; ++held) {
    const float ratio = std::max(held->first.second / key.second, key.second / held->first.second);
    if (ratio <= nearestRatio) {
      nearest = &held->second;
      nearestRatio = ratio;
    }
  }
  if (!nearest) return nullptr;
  nearest->lastFrame = frame;
  return nearest->texture.get();
}

void Renderer::SyncGlyphs() {
  GlyphAtlas& atlas = GlyphAtlas::Instance();
  const Bitmap& pixels = atlas.Pixels();
  const auto [top, bottom] = atlas.TakeChangedRows();
  // A new atlas has only its first rows written: only they, and the clear row below them that filtering
  // reaches, are uploaded, and the rest as glyphs come.
  if (std::exchange(glyphGeneration, atlas.Generation()) != atlas.Generation()) glyphs = MakeTexture(pixels);
  if (top < bottom) {
    const int end = std::min(bottom + 1, pixels.height);
    const SDL_Rect rows{0, top, pixels.width, end - top};
    SDL_UpdateTexture(glyphs.get(), &rows, &pixels.At(0, top), static_cast<int>(pixels.width * sizeof(Rgba)));
  }
}

void Renderer::EvictUnused() {
  SpriteRasteriser& rasteriser = SpriteRasteriser::Instance();
  while (spriteBytes > kTextureBudget) {
    // What this frame drew stays, and so does what a screen about to show has waited for.
    auto oldest = sprites.end();
    for (auto held = sprites.begin(); held != sprites.end(); ++held) {
      const bool canGo =
          held->second.lastFrame != frame && !rasteriser.IsPinned({held->first.first, held->first.second});
      if (canGo && (oldest == sprites.end() || held->second.lastFrame < oldest->second.lastFrame))
        oldest = held;
    }
    if (oldest == sprites.end()) return;
    spriteBytes -= oldest->second.bytes;
    rasteriser.Forget({oldest->first.first, oldest->first.second});
    sprites.erase(oldest);
  }
}

}  // namespace qingya
