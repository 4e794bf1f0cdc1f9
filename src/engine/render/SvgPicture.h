#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/system/Geometry.h"

namespace qingya {

/// The rows `[top, bottom)` of a picture at one density.
struct RowBand {
  int top = 0;
  int bottom = 0;

  int Rows() const { return bottom - top; }
};

/// An SVG as text, made into pixels at any density, whole or a band of rows at a time: several workers share
/// a large picture that way. Made once and never changed, so any thread may use it. SDL_image's SVG reader
/// keeps no state between calls (each parses into its own image and rasterises with its own rasteriser), so
/// bands are made side by side.
class SvgPicture {
 public:
  /// `size` as its width and height say.
  SvgPicture(std::string text, Vec2 size);

  /// The width and height of the picture in pixels at `pixelsPerUnit`.
  std::pair<int, int> PixelSize(float pixelsPerUnit) const;
  /// How the picture is cut at that density: one band, or several of a bounded number of pixels each when the
  /// picture is large enough to be worth sharing.
  std::vector<RowBand> Bands(float pixelsPerUnit) const;
  /// The pixels of one band, as wide as the picture; nothing when the SVG cannot be read.
  std::optional<Bitmap> DrawBand(float pixelsPerUnit, RowBand band) const;
  /// The whole picture, band after band; nothing when the SVG cannot be read.
  std::optional<Bitmap> Draw(float pixelsPerUnit) const;
  /// Bands of one width, top to bottom, as one picture.
  static Bitmap Join(std::vector<Bitmap> bands);

 private:
  float ScaleAt(float pixelsPerUnit) const;
  int LongerSidePixels(float pixelsPerUnit) const;
  std::string BandText(float scale, RowBand band) const;

  std::string text;
  Vec2 size;
  /// The root's start tag without its size and view box, then everything after it; empty when the picture
  /// is only ever drawn whole.
  std::string rootAttributes;
  std::string body;
  Rect viewBox;
};

}  // namespace qingya
