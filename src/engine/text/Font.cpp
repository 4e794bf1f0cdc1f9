/*
 * Measures and draws single characters with SDL_ttf from font files mapped into memory. Each
 * weight has one face, opened on first need and resized whenever a caller asks for another size,
 * so a handle has the right size only until the next call of FaceAt. Advances are kept per
 * character as shares of the font size; rendered pictures are not kept here.
 */
#include "engine/text/Font.h"

#include <SDL_ttf.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/mman.h>
#include <unistd.h>

#include <stdexcept>

#include "engine/system/RunLocal.h"

namespace qingya {
namespace {

constexpr std::array kFiles{"/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Regular.ttf",
                            "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf"};
/// Advances are measured once, at a size where rounding does not show.
constexpr int kMeasuringSize = 512;

bool IsIdeograph(char32_t character) { return character >= 0x4e00 && character <= 0x9fff; }

/// Empty when the file cannot be read. Through a stream every new glyph would cost dozens of system calls.
std::span<char> MapFile(const char* path) {
  const int file = open(path, O_RDONLY | O_CLOEXEC);
  if (file < 0) return {};
  const std::size_t size = lseek(file, 0, SEEK_END);
  void* bytes = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0);
  // The mapping outlives the descriptor.
  close(file);
  return bytes == MAP_FAILED ? std::span<char>() : std::span(static_cast<char*>(bytes), size);
}

}  // namespace

Font& Font::Instance() { return RunLocal<Font>(); }

Font::Font() {
  TTF_Init();
  // Opening the regular face at once makes a missing typeface fail here, and gives Has a handle to
  // ask.
  FaceAt(kMeasuringSize, false);
}

Font::~Font() {
  for (const Face& face : faces) {
    // The face reads its glyphs from the mapping, so it must be closed before the memory goes.
    TTF_CloseFont(face.handle);
    munmap(face.file.data(), face.file.size());
  }
  TTF_Quit();
}

TTF_Font* Font::FaceAt(int pixelSize, bool isBold) {
  Face& face = faces[isBold];
  if (!face.handle) {
    face.file = MapFile(kFiles[isBold]);
    // SDL_TRUE hands the stream to the face, which closes it; the mapped bytes under it stay this
    // class's to unmap.
    face.handle = TTF_OpenFontRW(SDL_RWFromConstMem(face.file.data(), static_cast<int>(face.file.size())),
                                 SDL_TRUE, pixelSize);
    if (!face.handle) {
      throw std::runtime_error(
          fmt::format("the font {} is missing; install fonts-lxgw-wenkai", kFiles[isBold]));
    }
    TTF_SetFontHinting(face.handle, TTF_HINTING_NONE);
  } else if (face.pixelSize != pixelSize) {
    TTF_SetFontSize(face.handle, pixelSize);
  }
  face.pixelSize = pixelSize;
  return face.handle;
}

bool Font::Has(char32_t character) const { return TTF_GlyphIsProvided32(faces[0].handle, character); }

float Font::Advance(char32_t character) {
  // These take a full square each, so they need neither measuring nor an entry in the map.
  if (IsIdeograph(character)) return 1;
  const auto [entry, isNew] = advances.emplace(character, 0.f);
  if (isNew) {
    int advance = 0;
    // Only the regular face is measured, so bold text is laid out with the same advances.
    TTF_GlyphMetrics32(FaceAt(kMeasuringSize, false), character, nullptr, nullptr, nullptr, nullptr,
                       &advance);
    entry->second = static_cast<float>(advance) / kMeasuringSize;
  }
  return entry->second;
}

Font::Picture Font::Render(char32_t character, int pixelSize, bool isBold) {
  TTF_Font* face = FaceAt(pixelSize, isBold);
  int minX = 0;
  int maxY = 0;
  TTF_GlyphMetrics32(face, character, &minX, nullptr, nullptr, &maxY, nullptr);
  // White ink leaves the coverage in alpha, which the search below reads.
  const auto line = Bitmap::Take(TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255}));
  if (!line) return {};

  // The picture comes as tall as a line; only the inked part is worth room in the atlas.
  int left = line->width, right = 0, top = line->height, bottom = 0;
  for (int y = 0; y < line->height; ++y) {
    for (int x = 0; x < line->width; ++x) {
      if (line->At(x, y).a == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = y + 1;
    }
  }
  // No pixel had ink, as with a space: the empty picture tells the caller that there is nothing to
  // place.
  if (right == 0) return {};
  // The picture starts at the pen, or left of it when minX is negative, and its top row is at the
  // ascent, or higher for a glyph that rises above it. With an ascent of 30, a maxY of 25 and the
  // first ink in row 5, top is 30 - 5 = 25 above the baseline.
  Picture picture{
      {right - left, bottom - top}, left + std::min(minX, 0), std::max(TTF_FontAscent(face), maxY) - top};
  for (int y = top; y < bottom; ++y) {
    const Rgba* row = &line->At(left, y);
    picture.bitmap.pixels.insert(picture.bitmap.pixels.end(), row, row + picture.bitmap.width);
  }
  return picture;
}

}  // namespace qingya
