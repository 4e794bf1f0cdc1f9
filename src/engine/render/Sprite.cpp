/*
 * Makes a sprite either from an SVG file, whose root gives the size and the optional slice
 * borders, or from a ready bitmap. `picture` tells the two apart afterwards: it is set only for an
 * SVG.
 */
#include "engine/render/Sprite.h"

#include <SDL_image.h>

#include "engine/assets/XmlFile.h"

namespace qingya {

Sprite::Sprite(AssetFile file) : name(file.key) {
  // Copied before `file` is moved into the parser, as the picture needs the text too.
  std::string svg = file.content;
  const XmlFile xml(std::move(file));
  const pugi::xml_node root = xml.Root();
  size = {root.attribute("width").as_float(), root.attribute("height").as_float()};
  // Written as a negation so that NaN fails too; a missing attribute reads as 0 and fails.
  if (std::string_view(root.name()) != "svg" || !(size.x >= 1 && size.y >= 1)) {
    xml.Fail(root, "the root must be an <svg> with a width and a height");
  }
  if (const pugi::xml_attribute borders = root.attribute("data-slice")) {
    const auto sides = ParseNumbers(borders.value());
    if (!sides || sides->size() != 4) xml.Fail(root, "data-slice needs left, top, right and bottom");
    slice = {(*sides)[0], (*sides)[1], (*sides)[2], (*sides)[3]};
  }
  picture = std::make_shared<const SvgPicture>(std::move(svg), size);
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
  // A ready bitmap is returned as it is, whatever the density.
  if (!picture) return bitmap;
  if (auto pixels = picture->Draw(pixelsPerUnit)) return std::move(*pixels);
  Log::Error("cannot draw the sprite {}: {}", name, SDL_GetError());
  return ClearPixel();
}

Bitmap Sprite::ClearPixel() { return {1, 1, {Rgba{0, 0, 0, 0}}}; }

}  // namespace qingya
