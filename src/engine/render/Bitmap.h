#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/system/Color.h"

struct SDL_Surface;

namespace qingya {

/// A colour as four bytes, with straight alpha.
struct Rgba {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;

  static Rgba From(Color color);
  friend constexpr Rgba operator*(Rgba x, Rgba y) {
    const auto mix = [](int p, int q) { return static_cast<std::uint8_t>((p * q + 255) >> 8); };
    return {mix(x.r, y.r), mix(x.g, y.g), mix(x.b, y.b), mix(x.a, y.a)};
  }
  friend constexpr bool operator==(Rgba, Rgba) = default;
};

/// Pixels in memory, row by row from the top.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Rgba> pixels;

  /// Reads a PNG or JPEG file's content; nothing when it is neither.
  static std::optional<Bitmap> Decode(std::string_view bytes);
  /// Copies and frees the surface; nothing when it is null.
  static std::optional<Bitmap> Take(SDL_Surface* surface);

  Rgba& At(int x, int y) { return pixels[y * width + x]; }
  const Rgba& At(int x, int y) const { return pixels[y * width + x]; }
  [[nodiscard]] bool SavePng(const std::string& path) const;
};

}  // namespace qingya
