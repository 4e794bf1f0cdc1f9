/*
 * Builds, measures and inverts affine maps held as two axis images and an origin.
 */
#include "engine/system/Geometry.h"

#include <numbers>

namespace qingya {

Transform Transform::From(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const float cosine = std::cos(radians);
  const float sine = std::sin(radians);
  return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

Rect Transform::Bounds(const Rect& rect) const {
  const Vec2 center = (*this)(rect.Center());
  const Vec2 half = rect.Size() / 2;
  // Absolute shares of both half sides add up: a 4 by 2 rectangle turned by 90 degrees reaches 1
  // across and 2 up.
  const Vec2 reach{std::abs(xAxis.x * half.x) + std::abs(yAxis.x * half.y),
                   std::abs(xAxis.y * half.x) + std::abs(yAxis.y * half.y)};
  return {center - reach, center + reach};
}

Transform Transform::Inverse() const {
  const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  if (determinant == 0) return {{}, {}, {}};
  Transform inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
  // The origin is still zero here, so this call applies the inverse axes alone.
  inverse.origin = inverse(origin) * -1;
  return inverse;
}

}  // namespace qingya
