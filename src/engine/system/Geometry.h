#pragma once

#include <algorithm>
#include <cmath>

namespace qingya {

struct Vec2 {
  float x = 0;
  float y = 0;

  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
  friend constexpr Vec2 operator/(Vec2 a, float divisor) { return {a.x / divisor, a.y / divisor}; }
  friend constexpr bool operator==(Vec2, Vec2) = default;
  float Length() const { return std::hypot(x, y); }
};

/// The canvas has its origin in the centre and y pointing up.
inline constexpr Vec2 kCanvasSize{750, 1334};
/// Distances that the tables give in world units are this many canvas units each.
inline constexpr float kCanvasUnitsPerWorldUnit = 133.4f;

constexpr float Lerp(float from, float to, float t) { return from + (to - from) * t; }
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }

/// An upright rectangle from its bottom-left corner to its top-right one.
struct Rect {
  Vec2 min;
  Vec2 max;

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2; }
  /// The point at these fractions of the width and height.
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Rect Intersection(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

/// A distance from each side of a rectangle.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  Vec2 Total() const { return {left + right, top + bottom}; }
  Rect Shrink(const Rect& rect) const { return {rect.min + Vec2{left, bottom}, rect.max - Vec2{right, top}}; }
};

inline constexpr Rect kCanvasRect{kCanvasSize * -0.5f, kCanvasSize * 0.5f};

/// An affine map of the plane: where the two axes and the origin go.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  /// Scales, then turns counter-clockwise, then moves.
  static Transform From(Vec2 position, float degrees, Vec2 scale);

  Vec2 operator()(Vec2 p) const { return origin + xAxis * p.x + yAxis * p.y; }
  /// The upright rectangle round the image of `rect`.
  Rect Bounds(const Rect& rect) const;
  /// A flattened transform has no inverse; everything then maps to the origin.
  Transform Inverse() const;

  /// `inner` first, then `outer`.
  friend Transform operator*(const Transform& outer, const Transform& inner) {
    const auto turn = [&](Vec2 v) { return outer.xAxis * v.x + outer.yAxis * v.y; };
    return {turn(inner.xAxis), turn(inner.yAxis), outer(inner.origin)};
  }
};

}  // namespace qingya
