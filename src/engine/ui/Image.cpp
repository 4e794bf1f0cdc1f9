/*
 * Turns a sprite into a mesh: one quad for a plain sprite, up to nine for a sliced one, or a fan
 * for a clockwise fill. PictureRect gives the area and FilledPart the portion that shows;
 * AddCutQuad cuts position and texture alike, so a partial fill uncovers the picture instead of
 * squeezing it. Load notes which sides the layout leaves open, and SetSprite sizes the node along
 * them whenever a sprite comes in.
 */
#include "engine/ui/Image.h"

#include <array>
#include <numbers>

#include "engine/render/DrawList.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutReader.h"

namespace qingya {
namespace {

Vec2 FractionIn(const Rect& rect, Vec2 point) {
  return {(point.x - rect.min.x) / rect.Size().x, (point.y - rect.min.y) / rect.Size().y};
}

/// Adds the part of a textured rectangle that lies inside `shown`.
void AddCutQuad(Mesh& mesh, const Rect& rect, const Rect& uv, const Rect& shown, Rgba color) {
  const Rect part = rect.Intersection(shown);
  // Also keeps the division in FractionIn from meeting a rectangle without width or height.
  if (part.IsEmpty()) return;
  const auto uvAt = [&](Vec2 point) {
    const Vec2 exact = uv.At(FractionIn(rect, point));
    // Rounding may land just outside the texture, hence the clamp.
    return Vec2{std::clamp(exact.x, 0.f, 1.f), std::clamp(exact.y, 0.f, 1.f)};
  };
  mesh.AddQuad(part, color, {uvAt(part.min), uvAt(part.max)});
}

}  // namespace

QINGYA_COMPONENT(Image);

void Image::Load(LayoutReader& in) {
  Graphic::Load(in);
  in.Read("keepAspect", keepsAspect);
  in.Read("fill", fillAmount);
  in.Choose("fillFrom", fillFrom,
            {{"left", FillFrom::Left},
             {"right", FillFrom::Right},
             {"bottom", FillFrom::Bottom},
             {"top", FillFrom::Top},
             {"clockwise", FillFrom::Clockwise}});
  // Behind a layout group the sprite must not set the node's size. Both flags have to be known
  // before SetSprite, whose FitToSprite reads them.
  const bool isBackgroundOfGroup = GetNode().GetComponent<LayoutGroup>();
  fitsWidth = GetNode().HasOpenWidth() && !isBackgroundOfGroup;
  fitsHeight = GetNode().HasOpenHeight() && !isBackgroundOfGroup;

  std::string key;
  if (!in.Read("sprite", key) || key.empty()) return;
  // A picture that is missing from the player's files leaves the image empty; its screen still opens.
  if (!Assets::Instance().Has(AssetKind::Sprite, key)) return in.Report("there is no sprite \"" + key + "\"");
  SetSprite(Assets::Get<Sprite>(key));
}

void Image::SetSprite(SpritePtr value) {
  sprite = std::move(value);
  // Clears the awaited key and, if there was one, enables the image again. This happens for a null
  // sprite too.
  if (!std::exchange(awaitedSprite, {}).empty()) SetEnabled(true);
  InvalidateMesh();
  if (sprite) FitToSprite();
}

void Image::FitToSprite() {
  const Vec2 native = sprite->Size();
  const Vec2 size = GetNode().Size();
  const bool keepsShape = !sprite->IsSliced() && !GetNode().IsStretched();
  if (fitsWidth && fitsHeight) {
    SetNativeSize();
  } else if (fitsWidth) {
    // A 200 by 100 sprite on a node 50 high gets a width of 100. Sliced sprites and stretched
    // nodes take the native 200, as their shape is not fixed.
    GetNode().SetWidth(keepsShape ? size.y * native.x / native.y : native.x);
  } else if (fitsHeight) {
    GetNode().SetHeight(keepsShape ? size.x * native.y / native.x : native.y);
  }
}

void Image::SetNativeSize() {
  if (sprite) GetNode().SetSize(sprite->Size());
}

void Image::SetFillAmount(float amount) {
  // The comparison also turns a NaN into 0.
  amount = amount > 0 ? std::min(amount, 1.f) : 0;
  if (std::exchange(fillAmount, amount) != amount) InvalidateMesh();
}

Rect Image::PictureRect() const {
  const Rect rect = GetNode().LocalRect();
  if (!keepsAspect) return rect;
  const Vec2 native = sprite->Size();
  // The smaller ratio makes the whole picture fit: 200 by 100 in 300 by 300 becomes 300 by 150.
  // The pivot shares out the spare room, so 0.5 leaves 75 below and 75 above. Callers make sure
  // that there is a sprite.
  const Vec2 size = native * std::min(rect.Size().x / native.x, rect.Size().y / native.y);
  const Vec2 corner = rect.min + (rect.Size() - size) * GetNode().Pivot();
  return {corner, corner + size};
}

Vec2 Image::BorderScale(Vec2 size) const {
  const Vec2 borders = sprite->Slice().Total();
  // A sprite sliced along one axis only, such as a button, keeps the shape of its ends.
  float scale = 1;
  // A sprite 60 high with side borders only, drawn 90 high, gets scale 1.5, so ends 20 wide are
  // drawn 30 wide. The limit below shrinks the borders when both together would not fit the size.
  if (borders.y == 0) scale = size.y / sprite->Size().y;
  if (borders.x == 0) scale = size.x / sprite->Size().x;
  return {borders.x > 0 ? std::min(scale, size.x / borders.x) : scale,
          borders.y > 0 ? std::min(scale, size.y / borders.y) : scale};
}

Rect Image::FilledPart(const Rect& rect) const {
  if (fillAmount >= 1) return rect;
  if (fillFrom == FillFrom::Right) return {rect.At({1 - fillAmount, 0}), rect.max};
  if (fillFrom == FillFrom::Top) return {rect.At({0, 1 - fillAmount}), rect.max};
  // Bottom is the remaining case, since BuildMesh sends Clockwise elsewhere. A left fill of 0.25
  // on a width of 200 keeps the first 50.
  return {rect.min, rect.At(fillFrom == FillFrom::Left ? Vec2{fillAmount, 1} : Vec2{1, fillAmount})};
}

void Image::BuildMesh(Mesh& mesh) {
  if (!sprite) return;
  const Rect rect = PictureRect();
  if (rect.IsEmpty()) return;
  // Decided before the slices are looked at, so a sliced sprite is swept as one plain picture.
  if (fillFrom == FillFrom::Clockwise) return AddSweep(mesh, rect);
  const Rgba tint = Rgba::From(GetColor());
  const Rect shown = FilledPart(rect);
  if (!sprite->IsSliced()) return AddCutQuad(mesh, rect, kWholeTexture, shown, tint);

  const Insets& slice = sprite->Slice();
  const Vec2 scale = BorderScale(rect.Size());
  const Vec2 native = sprite->Size();
  // Four lines per axis bound three rows and three columns. A border of zero gives an empty cell,
  // which AddCutQuad drops.
  const std::array xs{rect.min.x, rect.min.x + slice.left * scale.x, rect.max.x - slice.right * scale.x,
                      rect.max.x};
  const std::array ys{rect.min.y, rect.min.y + slice.bottom * scale.y, rect.max.y - slice.top * scale.y,
                      rect.max.y};
  const std::array us{0.f, slice.left / native.x, 1 - slice.right / native.x, 1.f};
  // Texture v runs down while y runs up, so this goes from 1 to 0.
  const std::array vs{1.f, 1 - slice.bottom / native.y, slice.top / native.y, 0.f};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      AddCutQuad(mesh, {{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}},
                 {{us[column], vs[row]}, {us[column + 1], vs[row + 1]}}, shown, tint);
    }
  }
}

// A fan from the centre, starting at twelve o'clock, with a rim point at every corner and edge middle.
void Image::AddSweep(Mesh& mesh, const Rect& rect) const {
  constexpr int kSectors = 8;
  const auto addPoint = [&](Vec2 fraction) {
    mesh.vertices.push_back({rect.At(fraction), Rgba::From(GetColor()), kWholeTexture.At(fraction)});
  };
  const Vec2 centre{0.5f, 0.5f};
  addPoint(centre);
  // The extra round adds the rim point at the exact fill. For 0.3 the bound is 3.4, giving points
  // at 0, 0.125, 0.25 and 0.3 of a turn; for 0 there is one point and no triangle.
  for (int sector = 0; sector < fillAmount * kSectors + 1; ++sector) {
    const float angle =
        std::min(static_cast<float>(sector) / kSectors, fillAmount) * 2 * std::numbers::pi_v<float>;
    const Vec2 direction{std::sin(angle), std::cos(angle)};
    // Dividing by the larger component pushes the point out to the edge of the square: at 45
    // degrees, 0.707 / 1.414 = 0.5 on both axes, which is the corner.
    addPoint(centre + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y))));
    // The centre is vertex 0 and the rim point of a sector is vertex sector + 1. This relies on
    // the mesh being empty at the start, as CurrentMesh leaves it.
    if (sector > 0) mesh.indices.insert(mesh.indices.end(), {0, sector, sector + 1});
  }
}

void Image::Submit(DrawContext& context) {
  if (!sprite) return;
  const Vec2 size = PictureRect().Size();
  // A sliced sprite reports the scale of its borders, because its middle is stretched freely.
  const Vec2 scale =
      sprite->IsSliced() ? BorderScale(size) : Vec2{size.x / sprite->Size().x, size.y / sprite->Size().y};
  context.DrawSprite(CurrentMesh(), *sprite, std::max(scale.x, scale.y));
}

}  // namespace qingya
