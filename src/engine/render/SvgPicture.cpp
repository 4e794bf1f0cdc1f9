#include "engine/render/SvgPicture.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>

#include "engine/assets/XmlFile.h"

namespace qingya {
namespace {

constexpr float kLongestSide = 4096;
/// A band's share of the work: small enough that a backdrop fills a few workers, large enough that reading
/// the SVG once a band costs little beside drawing it.
constexpr int kBandPixels = 96 * 1024;
constexpr int kFewestBandRows = 48;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// The attributes of a start tag, as name and quoted value, in their order.
struct Attribute {
  std::string_view name;
  std::string_view quoted;
};

/// Reads `<svg name="value" ...>` from `tag`'s start; the offset after its `>`, or 0 when it is not one.
std::size_t ReadStartTag(std::string_view text, std::size_t start, std::vector<Attribute>& attributes) {
  std::size_t at = start + 4;
  const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  for (;;) {
    while (at < text.size() && isSpace(text[at])) ++at;
    if (at >= text.size()) return 0;
    if (text[at] == '>') return at + 1;
    const std::size_t nameStart = at;
    while (at < text.size() && !isSpace(text[at]) && text[at] != '=' && text[at] != '>') ++at;
    const std::string_view name = text.substr(nameStart, at - nameStart);
    while (at < text.size() && isSpace(text[at])) ++at;
    if (name.empty() || at >= text.size() || text[at] != '=') return 0;
    ++at;
    while (at < text.size() && isSpace(text[at])) ++at;
    if (at >= text.size() || (text[at] != '"' && text[at] != '\'')) return 0;
    const std::size_t close = text.find(text[at], at + 1);
    if (close == std::string_view::npos) return 0;
    attributes.push_back({name, text.substr(at, close + 1 - at)});
    at = close + 1;
  }
}

std::string_view Unquoted(std::string_view quoted) { return quoted.substr(1, quoted.size() - 2); }

/// SDL_image's surfaces share one pixel format, which SDL frees with the last of them, behind a lock that
/// ThreadSanitizer cannot see into. One kept for the program's life means that no worker ever frees what
/// another made, nor makes it again.
void KeepSurfaceFormat() {
  static SDL_PixelFormat* const kept = SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32);
  (void)kept;
}

}  // namespace

SvgPicture::SvgPicture(std::string svgText, Vec2 pictureSize)
    : text(std::move(svgText)), size(pictureSize), viewBox{{}, pictureSize} {
  const std::size_t start = text.find("<svg");
  std::vector<Attribute> attributes;
  const std::size_t end = start == std::string::npos ? 0 : ReadStartTag(text, start, attributes);
  if (end == 0) return;
  std::string kept;
  for (const auto& [name, quoted] : attributes) {
    if (name == "width" || name == "height") continue;
    // Another alignment would move the picture within a band; such a picture is drawn whole.
    if (name == "preserveAspectRatio") return;
    if (name == "viewBox") {
      const auto numbers = ParseNumbers(Unquoted(quoted));
      if (!numbers || numbers->size() != 4 || !((*numbers)[2] > 0 && (*numbers)[3] > 0)) return;
      viewBox = {{(*numbers)[0], (*numbers)[1]},
                 {(*numbers)[0] + (*numbers)[2], (*numbers)[1] + (*numbers)[3]}};
      continue;
    }
    kept += fmt::format(" {}={}", name, quoted);
  }
  // A view box of another shape than the picture is centred in it, so that bands would not meet.
  const Vec2 box = viewBox.Size();
  if (std::abs(box.x * size.y - box.y * size.x) > 1e-4f * box.x * size.y) return;
  rootAttributes = std::move(kept);
  body = text.substr(end);
}

float SvgPicture::ScaleAt(float pixelsPerUnit) const {
  return static_cast<float>(LongerSidePixels(pixelsPerUnit)) / std::max(size.x, size.y);
}

int SvgPicture::LongerSidePixels(float pixelsPerUnit) const {
  return static_cast<int>(
      std::lround(std::clamp(std::max(size.x, size.y) * pixelsPerUnit, 2.f, kLongestSide)));
}

std::pair<int, int> SvgPicture::PixelSize(float pixelsPerUnit) const {
  // As SDL_image sizes its surface.
  const float scale = ScaleAt(pixelsPerUnit);
  return {static_cast<int>(std::ceil(size.x * scale)), static_cast<int>(std::ceil(size.y * scale))};
}

std::vector<RowBand> SvgPicture::Bands(float pixelsPerUnit) const {
  const auto [width, height] = PixelSize(pixelsPerUnit);
  if (body.empty() || static_cast<std::int64_t>(width) * height <= std::int64_t{2} * kBandPixels)
    return {{0, height}};
  const int rows = std::max(kFewestBandRows, kBandPixels / std::max(width, 1));
  const int count = (height + rows - 1) / rows;
  std::vector<RowBand> bands;
  for (int i = 0; i < count; ++i) bands.push_back({height * i / count, height * (i + 1) / count});
  return bands;
}

// The band is a picture of its own: as wide as the whole in the longer side's units, so that SDL_image scales
// it by exactly the same factor, and as high as its rows, with a view box that starts at its first row.
std::string SvgPicture::BandText(float scale, RowBand band) const {
  const float longer = std::max(size.x, size.y);
  const float rows = static_cast<float>(band.Rows()) / scale;
  const float unitsPerPoint = viewBox.Size().y / size.y;
  const float top = viewBox.min.y + static_cast<float>(band.top) / scale * unitsPerPoint;
  return fmt::format("<svg{} width=\"{:.9g}\" height=\"{:.9g}\" viewBox=\"{:.9g} {:.9g} {:.9g} {:.9g}\">{}",
                     rootAttributes, longer, rows, viewBox.min.x, top, longer * viewBox.Size().x / size.x,
                     rows * unitsPerPoint, body);
}

std::optional<Bitmap> SvgPicture::DrawBand(float pixelsPerUnit, RowBand band) const {
  const auto [width, height] = PixelSize(pixelsPerUnit);
  const bool isWhole = band.top == 0 && band.bottom == height;
  const std::string banded = isWhole ? std::string() : BandText(ScaleAt(pixelsPerUnit), band);
  const std::string& source = isWhole ? text : banded;
  KeepSurfaceFormat();
  SDL_RWops* const stream = SDL_RWFromConstMem(source.data(), static_cast<int>(source.size()));
  const int pixels = LongerSidePixels(pixelsPerUnit);
  // Whole, the picture is sized by its longer side; a band by its width, which is then the longer side's.
  const Surface surface(isWhole && size.y > size.x ? IMG_LoadSizedSVG_RW(stream, 0, pixels)
                                                   : IMG_LoadSizedSVG_RW(stream, pixels, 0),
                        SDL_FreeSurface);
  SDL_RWclose(stream);
  // SDL_image makes its SVG surfaces as RGBA32.
  if (!surface) return std::nullopt;
  Bitmap rows{width, band.Rows(),
              std::vector<Rgba>(static_cast<std::size_t>(width) * band.Rows(), Rgba{0, 0, 0, 0})};
  const int columns = std::min(surface->w, width);
  for (int y = 0; y < std::min(surface->h, band.Rows()); ++y) {
    const auto* from = reinterpret_cast<const Rgba*>(static_cast<const char*>(surface->pixels) +
                                                     static_cast<std::ptrdiff_t>(y) * surface->pitch);
    std::copy(from, from + columns, &rows.At(0, y));
  }
  return rows;
}

std::optional<Bitmap> SvgPicture::Draw(float pixelsPerUnit) const {
  std::vector<Bitmap> bands;
  for (const RowBand band : Bands(pixelsPerUnit)) {
    auto rows = DrawBand(pixelsPerUnit, band);
    if (!rows) return std::nullopt;
    bands.push_back(std::move(*rows));
  }
  return Join(std::move(bands));
}

Bitmap SvgPicture::Join(std::vector<Bitmap> bands) {
  if (bands.size() == 1) return std::move(bands.front());
  Bitmap picture{bands.empty() ? 0 : bands.front().width, 0};
  for (const Bitmap& band : bands) {
    picture.height += band.height;
    picture.pixels.insert(picture.pixels.end(), band.pixels.begin(), band.pixels.end());
  }
  return picture;
}

}  // namespace qingya
