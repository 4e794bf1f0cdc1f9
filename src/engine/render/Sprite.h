#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/render/Bitmap.h"
#include "engine/render/SvgPicture.h"
#include "engine/system/Geometry.h"

namespace qingya {

/// A picture: an SVG that is turned into pixels at the density it is shown at, or a ready bitmap.
class Sprite {
 public:
  static constexpr AssetKind kKind = AssetKind::Sprite;

  explicit Sprite(AssetFile file);
  Sprite(std::string name, Bitmap bitmap);

  const std::string& Name() const { return name; }
  /// In canvas units.
  Vec2 Size() const { return size; }
  /// The borders that keep their size when the picture is stretched: the SVG's `data-slice`.
  const Insets& Slice() const { return slice; }
  bool IsSliced() const { return slice.Total() != Vec2{}; }
  /// Never the same for two sprites, even after one is freed.
  std::uint64_t Id() const { return id; }

  /// The SVG that the pixels are made from, for a worker; null for a sprite made from a bitmap.
  const std::shared_ptr<const SvgPicture>& Picture() const { return picture; }
  /// The pixels at that density, made here and now; a clear pixel, and an error in the log, when the SVG
  /// cannot be read.
  Bitmap Rasterise(float pixelsPerUnit) const;
  /// What stands for a picture that cannot be drawn.
  static Bitmap ClearPixel();

 private:
  static std::uint64_t NextId();

  std::string name;
  Vec2 size;
  Insets slice;
  std::shared_ptr<const SvgPicture> picture;
  Bitmap bitmap;
  std::uint64_t id = NextId();
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace qingya
