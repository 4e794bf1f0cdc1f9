#include "engine/text/GlyphAtlas.h"

#include <algorithm>

#include "engine/system/RunLocal.h"
#include "engine/text/Font.h"

namespace qingya {
namespace {

/// Clear pixels round each glyph, so that filtering does not pick up its neighbours.
constexpr int kMargin = 1;
constexpr int kLargestGlyph = 400;

/// The typeface's fine strokes would fade at small sizes, above all when they are light on dark.
std::uint8_t Thicken(int coverage) { return coverage + coverage * (255 - coverage) / 320; }

}  // namespace

GlyphAtlas& GlyphAtlas::Instance() { return RunLocal<GlyphAtlas>(); }

void GlyphAtlas::SuitTo(float density) {
  // It only grows: a window made smaller keeps the glyphs it has, rather than drawing them all again.
  const int side = density <= 0.8f ? 1024 : 2048;
  if (side > pixels.width) Reset(side);
}

void GlyphAtlas::Reset(int side) {
  pixels.width = pixels.height = side;
  // Its memory is taken now and cleared shelf by shelf, so that a large atlas costs the launch nothing
  // before its glyphs come.
  pixels.pixels = {};
  pixels.pixels.reserve(static_cast<std::size_t>(side) * side);
  glyphs.clear();
  shelfTop = shelfBottom = shelfEnd = firstChangedRow = 0;
  ++generation;
}

GlyphAtlas::Glyph GlyphAtlas::Get(char32_t character, int pixelSize, bool isBold) {
  const std::uint64_t key = std::uint64_t{character} << 32 | pixelSize << 1 | isBold;
  if (const auto found = glyphs.find(key); found != glyphs.end()) return found->second;
  const int renderedSize = std::min(pixelSize, kLargestGlyph);
  const Font::Picture picture = Font::Instance().Render(character, renderedSize, isBold);
  Glyph glyph = picture.bitmap.pixels.empty() ? Glyph{} : Add(picture.bitmap, picture.left, picture.top);
  const float enlargement = static_cast<float>(pixelSize) / renderedSize;
  glyph.box = {glyph.box.min * enlargement, glyph.box.max * enlargement};
  return glyphs[key] = glyph;
}

GlyphAtlas::Glyph GlyphAtlas::Add(const Bitmap& picture, int left, int top) {
  const int width = picture.width + 2 * kMargin;
  const int height = picture.height + 2 * kMargin;
  if (shelfEnd + width > pixels.width) {
    shelfTop = shelfBottom;
    shelfEnd = 0;
  }
  if (shelfTop + height > pixels.height) Reset(pixels.width);
  // The clear row under the shelf is held too: filtering reaches it.
  const auto held = static_cast<std::size_t>(std::min(shelfTop + height + 1, pixels.height)) * pixels.width;
  if (held > pixels.pixels.size()) pixels.pixels.resize(held, Rgba{255, 255, 255, 0});

  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x)
      pixels.At(shelfEnd + kMargin + x, shelfTop + kMargin + y).a = Thicken(picture.At(x, y).a);
  }
  const auto point = [](int x, int y) { return Vec2{static_cast<float>(x), static_cast<float>(y)}; };
  const Glyph glyph{
      {point(left - kMargin, top + kMargin - height), point(left - kMargin + width, top + kMargin)},
      {point(shelfEnd, shelfTop + height) / pixels.width, point(shelfEnd + width, shelfTop) / pixels.width}};
  shelfEnd += width;
  shelfBottom = std::max(shelfBottom, shelfTop + height);
  hasChanged = true;
  return glyph;
}

std::pair<int, int> GlyphAtlas::TakeChangedRows() {
  if (!std::exchange(hasChanged, false)) return {};
  return {std::exchange(firstChangedRow, shelfTop), shelfBottom};
}

}  // namespace qingya
