#include "engine/render/SvgPicture.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace qingya {
namespace {

constexpr float kLongestSide = 4096;

/// SDL_image's surfaces share one pixel format, which SDL frees with the last of them, behind a lock that
/// ThreadSanitizer cannot see into. One kept for the program's life means that no worker ever frees what
/// another made, nor makes it again.
void KeepSurfaceFormat() {
  static SDL_PixelFormat* const kept = SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32);
  (void)kept;
}

}  // namespace

SvgPicture::SvgPicture(std::string svgText, Vec2 pictureSize) : text(std::move(svgText)), size(pictureSize) {}

int SvgPicture::LongerSidePixels(float pixelsPerUnit) const {
  return static_cast<int>(
      std::lround(std::clamp(std::max(size.x, size.y) * pixelsPerUnit, 2.f, kLongestSide)));
}

std::pair<int, int> SvgPicture::PixelSize(float pixelsPerUnit) const {
  // As SDL_image sizes its surface.
  const float scale = static_cast<float>(LongerSidePixels(pixelsPerUnit)) / std::max(size.x, size.y);
  return {static_cast<int>(std::ceil(size.x * scale)), static_cast<int>(std::ceil(size.y * scale))};
}

std::optional<Bitmap> SvgPicture::Draw(float pixelsPerUnit) const {
  KeepSurfaceFormat();
  SDL_RWops* const stream = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
  // Sized by its longer side.
  const int longer = LongerSidePixels(pixelsPerUnit);
  SDL_Surface* const surface =
      size.y > size.x ? IMG_LoadSizedSVG_RW(stream, 0, longer) : IMG_LoadSizedSVG_RW(stream, longer, 0);
  SDL_RWclose(stream);
  return Bitmap::Take(surface);
}

}  // namespace qingya
