#include "engine/render/Renderer.h"

#include "engine/text/GlyphAtlas.h"

namespace qingya {
namespace {

constexpr std::size_t kTextureBudget = 20 << 20;
constexpr Rgba kLetterbox{20, 22, 38};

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
    const auto [lowest, highest] = std::ranges::minmax(indices);
    for (int& index : indices) index -= lowest;
    SDL_RenderGeometry(target, TextureOf(batch.paint),
                       reinterpret_cast<const SDL_Vertex*>(&list.mesh.vertices[lowest]), highest - lowest + 1,
                       indices.data(), batch.indexCount);
  }
  SDL_RenderPresent(target);
  isLastFrameWhole = true;
  EvictUnused();
}

void Renderer::DropTextures() {
  sprites.clear();
  spriteBytes = 0;
  glyphGeneration = -1;
}

Renderer::Texture Renderer::Upload(const Bitmap& bitmap) {
  Texture texture(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                    bitmap.width, bitmap.height),
                  SDL_DestroyTexture);
  SDL_UpdateTexture(texture.get(), nullptr, bitmap.pixels.data(),
                    static_cast<int>(bitmap.width * sizeof(Rgba)));
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

SDL_Texture* Renderer::TextureOf(const Paint& paint) {
  if (!paint.sprite) return paint.isGlyphs ? glyphs.get() : nullptr;
  const std::pair key{paint.spriteId, paint.pixelsPerUnit};
  auto found = sprites.find(key);
  if (found == sprites.end()) {
    const Bitmap bitmap = paint.sprite->Rasterise(paint.pixelsPerUnit);
    found = sprites.emplace(key, SpriteTexture{Upload(bitmap), bitmap.pixels.size() * sizeof(Rgba)}).first;
    spriteBytes += found->second.bytes;
  }
  found->second.lastFrame = frame;
  return found->second.texture.get();
}

void Renderer::SyncGlyphs() {
  GlyphAtlas& atlas = GlyphAtlas::Instance();
  const Bitmap& pixels = atlas.Pixels();
  const auto [top, bottom] = atlas.TakeChangedRows();
  if (std::exchange(glyphGeneration, atlas.Generation()) != atlas.Generation()) {
    glyphs = Upload(pixels);
  } else if (top < bottom) {
    const SDL_Rect rows{0, top, pixels.width, bottom - top};
    SDL_UpdateTexture(glyphs.get(), &rows, &pixels.At(0, top), static_cast<int>(pixels.width * sizeof(Rgba)));
  }
}

void Renderer::EvictUnused() {
  while (spriteBytes > kTextureBudget) {
    const auto oldest =
        std::ranges::min_element(sprites, {}, [](const auto& entry) { return entry.second.lastFrame; });
    if (oldest->second.lastFrame == frame) return;
    spriteBytes -= oldest->second.bytes;
    sprites.erase(oldest);
  }
}

}  // namespace qingya
