#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/render/Bitmap.h"
#include "engine/system/Geometry.h"

namespace qingya {

/// An SVG as text, made into pixels at any density, always whole: the rasteriser steps every edge down from
/// where it begins and rounds as it lays each shape, so no picture cut into pieces shows exactly as the
/// picture does.
///
/// Made once and never changed, so any thread may use it. SDL_image's SVG reader keeps no state between
/// calls (each parses into its own image and rasterises with its own rasteriser), so several pictures are
/// made side by side.
class SvgPicture {
 public:
  /// `size` as its width and height say.
  SvgPicture(std::string text, Vec2 size);

  /// The width and height of the picture in pixels at `pixelsPerUnit`.
  std::pair<int, int> PixelSize(float pixelsPerUnit) const;
  /// The picture's pixels; nothing when the SVG cannot be read.
  std::optional<Bitmap> Draw(float pixelsPerUnit) const;

 private:
  int LongerSidePixels(float pixelsPerUnit) const;

  std::string text;
  Vec2 size;
};

}  // namespace qingya
