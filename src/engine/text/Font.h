#pragma once

#include <array>
#include <span>
#include <unordered_map>

#include "engine/render/Bitmap.h"

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): the font library names its type so

namespace qingya {

/// The game's typeface, regular and bold.
class Font {
 public:
  /// One character's pixels, and where they lie from the pen's place on the baseline.
  struct Picture {
    Bitmap bitmap;
    int left = 0;
    int top = 0;
  };

  static Font& Instance();
  /// Throws when the typeface is not installed.
  Font();
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  bool Has(char32_t character) const;
  /// How far the pen moves, as a share of the font size.
  float Advance(char32_t character);
  Picture Render(char32_t character, int pixelSize, bool isBold);

 private:
  struct Face {
    _TTF_Font* handle = nullptr;
    int pixelSize = 0;
    std::span<char> file;
  };

  _TTF_Font* FaceAt(int pixelSize, bool isBold);

  std::array<Face, 2> faces;
  std::unordered_map<char32_t, float> advances;
};

}  // namespace qingya
