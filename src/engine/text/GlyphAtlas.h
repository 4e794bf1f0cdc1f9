#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>

#include "engine/render/Bitmap.h"
#include "engine/system/Geometry.h"

namespace qingya {

/// One texture that holds the characters drawn lately, so that all text on screen needs no other.
class GlyphAtlas {
 public:
  struct Glyph {
    /// In pixels from the pen's place on the baseline, y up; empty for a blank.
    Rect box;
    Rect uv;
  };

  static GlyphAtlas& Instance();

  /// Grows to a size that holds a screen full of text at this density.
  void SuitTo(float density);
  Glyph Get(char32_t character, int pixelSize, bool isBold);

  /// Changes whenever the atlas starts afresh; glyphs fetched before that are void.
  int Generation() const { return generation; }
  /// As wide and high as the texture, but holding only the rows down to the one under the lowest shelf.
  const Bitmap& Pixels() const { return pixels; }
  /// The first and the past-the-end row written since the last call.
  std::pair<int, int> TakeChangedRows();

 private:
  void Reset(int side);
  Glyph Add(const Bitmap& picture, int left, int top);

  Bitmap pixels;
  std::unordered_map<std::uint64_t, Glyph> glyphs;
  int generation = 0;
  // Glyphs stand side by side on shelves; only the lowest shelf has room.
  int shelfTop = 0;
  int shelfBottom = 0;
  int shelfEnd = 0;
  int firstChangedRow = 0;
  bool hasChanged = false;
};

}  // namespace qingya
