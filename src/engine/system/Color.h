#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace qingya {

/// Red, green, blue and opacity, each 0 to 1. The default is opaque white, which tints nothing.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
  }
  static constexpr Color FromHex(int rgb) { return FromBytes(rgb >> 16, rgb >> 8 & 255, rgb & 255); }

  /// "#" with 3, 4, 6 or 8 hex digits, or a name: a common colour or one of the palette.
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
  friend constexpr bool operator==(Color, Color) = default;
};

constexpr Color Lerp(Color from, Color to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

/// The colours that layouts and rich text can name, for the code that switches between them.
namespace Palette {
inline constexpr Color kWhite{};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kClear{0, 0, 0, 0};
inline constexpr Color kGrey = Color::FromHex(0x808080);
inline constexpr Color kGreen = Color::FromBytes(46, 162, 55);
inline constexpr Color kRed = Color::FromBytes(234, 67, 67);
inline constexpr Color kPaper = Color::FromHex(0xf4ecd8);
inline constexpr Color kCard = Color::FromHex(0xfbf6e8);
inline constexpr Color kInk = Color::FromHex(0x2f3559);
inline constexpr Color kFadedInk = Color::FromHex(0x70738a);
inline constexpr Color kJade = Color::FromHex(0x3f8f7a);
inline constexpr Color kGold = Color::FromHex(0xc9a04e);
inline constexpr Color kPaleGold = Color::FromHex(0xf0dca6);
inline constexpr Color kSeal = Color::FromHex(0xb8402f);
}  // namespace Palette

}  // namespace qingya
