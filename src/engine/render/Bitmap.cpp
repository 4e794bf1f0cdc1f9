#include "engine/render/Bitmap.h"

#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <memory>

namespace qingya {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Pictures of megabytes are made on the workers and freed on the game thread, or the other way. The C
/// library keeps what is freed in the pool of the thread that made it, and after the first large free it
/// takes even larger blocks into those pools instead of from the system, so that every resize would leave
/// hundreds of megabytes behind. A fixed threshold, set before anything is drawn, has every buffer of more
/// than this taken from the system and given back to it when it is freed.
constexpr int kLeastMappedBytes = 128 * 1024;
[[maybe_unused]] const bool kIsAllocatorSetUp = mallopt(M_MMAP_THRESHOLD, kLeastMappedBytes) == 1;

std::uint8_t ToByte(float value) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.f, 1.f) * 255));
}

}  // namespace

Rgba Rgba::From(Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
  if (!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xff\xd8")) return std::nullopt;
  return Take(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
}

std::optional<Bitmap> Bitmap::Take(SDL_Surface* source) {
  Surface surface(source, SDL_FreeSurface);
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) return std::nullopt;
  Bitmap bitmap{surface->w, surface->h};
  bitmap.pixels.reserve(static_cast<std::size_t>(bitmap.width) * bitmap.height);
  for (int y = 0; y < bitmap.height; ++y) {
    const auto* row = reinterpret_cast<const Rgba*>(static_cast<const char*>(surface->pixels) +
                                                    static_cast<std::ptrdiff_t>(y) * surface->pitch);
    bitmap.pixels.insert(bitmap.pixels.end(), row, row + bitmap.width);
  }
  return bitmap;
}

bool Bitmap::SavePng(const std::string& path) const {
  const Surface view(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(pixels.data()), width, height, 32,
                                         static_cast<int>(width * sizeof(Rgba)), SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  return view && IMG_SavePNG(view.get(), path.c_str()) == 0;
}

}  // namespace qingya
