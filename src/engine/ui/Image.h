#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace qingya {

/// Shows a sprite, tinted by the colour, and nothing without one. A sprite with slice borders is stretched
/// between them. A side that the layout leaves open takes the sprite's own size.
class Image : public Graphic {
 public:
  /// Where a partly filled image starts.
  enum class FillFrom { Left, Right, Bottom, Top, Clockwise };

  const SpritePtr& GetSprite() const { return sprite; }
  void SetSprite(SpritePtr value);
  /// The key of the sprite shown; empty without one.
  std::string SpriteName() const { return sprite ? sprite->Name() : std::string(); }
  void SetNativeSize();

  /// How much of the picture shows, 0 to 1.
  float FillAmount() const { return fillAmount; }
  void SetFillAmount(float amount);

  void Load(LayoutReader& in) override;

  /// The sprite that was last asked for and has not arrived; an earlier load that finishes is ignored. The
  /// image is disabled meanwhile, and `SetSprite` ends the wait.
  std::string awaitedSprite;

 protected:
  void BuildMesh(Mesh& mesh) override;
  void Submit(DrawContext& context) override;

 private:
  void FitToSprite();
  Rect PictureRect() const;
  /// How many times their own size the slice borders are drawn.
  Vec2 BorderScale(Vec2 size) const;
  Rect FilledPart(const Rect& rect) const;
  void AddSweep(Mesh& mesh, const Rect& rect) const;

  SpritePtr sprite;
  FillFrom fillFrom = FillFrom::Left;
  float fillAmount = 1;
  bool keepsAspect = false;
  bool fitsWidth = false;
  bool fitsHeight = false;
};

}  // namespace qingya
