#include "engine/render/Sprite.h"

#include <SDL_image.h>

#include "engine/assets/XmlFile.h"

namespace qingya {

Sprite::Sprite(AssetFile file) : name(file.key), svg(file.content) {
  const XmlFile xml(std::move(file));
  const pugi::xml_node root = xml.Root();
  size = {root.attribute("width").as_float(), root.attribute("height").as_float()};
  if (std::string_view(root.name()) != "svg" || !(size.x >= 1 && size.y >= 1)) {
    xml.Fail(root, "the root must be an <svg> with a width and a height");
  }
  if (const pugi::xml_attribute borders = root.attribute("data-slice")) {
    const auto sides = ParseNumbers(borders.value());
    if (!sides || sides->size() != 4) xml.Fail(root, "data-slice needs left, top, right and bottom");
    slice = {(*sides)[0], (*sides)[1], (*sides)[2], (*sides)[3]};
  }
}

Sprite::Sprite(std::string spriteName, Bitmap pixels)
    : name(std::move(spriteName)),
      size{static_cast<float>(pixels.width), static_cast<float>(pixels.height)},
      bitmap(std::move(pixels)) {}

std::uint64_t Sprite::NextId() {
  static std::uint64_t last = 0;
  return ++last;
}

Bitmap Sprite::Rasterise(float pixelsPerUnit) const {
  if (svg.empty()) return bitmap;
  constexpr float kLongestSide = 4096;
  const float longer = std::max(size.x, size.y);
  const int pixels = static_cast<int>(std::lround(std::clamp(longer * pixelsPerUnit, 2.f, kLongestSide)));
  SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  auto result = Bitmap::Take(size.x >= size.y ? IMG_LoadSizedSVG_RW(source, pixels, 0)
                                              : IMG_LoadSizedSVG_RW(source, 0, pixels));
  SDL_RWclose(source);
  if (result && !result->pixels.empty()) return std::move(*result);
  Log::Error("cannot draw the sprite {}: {}", name, SDL_GetError());
  return {1, 1, {Rgba{0, 0, 0, 0}}};
}

}  // namespace qingya
