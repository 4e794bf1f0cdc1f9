#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/system/Color.h"
#include "engine/system/Geometry.h"

namespace qingya {

/// How a bone stands relative to its parent.
struct BoneState {
  Vec2 position;
  float degrees = 0;
  Vec2 scale{1, 1};
  Color color;
};

struct Bone {
  static constexpr int kNoParent = -1;

  std::string name;
  int parent = kNoParent;
  BoneState rest;
  /// Empty for a bone that only carries others.
  std::string sprite;
  /// The point of the sprite that lies on the bone, measured from its top-left corner.
  Vec2 pivot;
};

/// The keyframes of one property of one bone.
struct BoneCurve {
  enum class Property { Move, Turn, Scale, Tint, Alpha };
  enum class Easing { Smooth, Linear, In, Out, Back, Step };
  using Value = std::array<float, 3>;

  struct Key {
    float time = 0;
    Value value{};
    /// How the value arrives here from the key before.
    Easing easing = Easing::Smooth;
  };

  int bone = 0;
  Property property = Property::Move;
  /// Seconds by which the curve runs ahead of its clip, wrapping round at the clip's end.
  float shift = 0;
  std::vector<Key> keys;

  Value At(float time) const;
};

struct SkeletonClip {
  struct Event {
    std::string name;
    float time = 0;
  };

  std::string name;
  float length = 0;
  std::vector<BoneCurve> curves;
  /// Earliest first.
  std::vector<Event> events;
};

/// Where a bone is in the skeleton's own space, and its colour, with all its ancestors applied.
struct BonePose {
  Transform transform;
  Color color;
};

/// A few bones that carry sprites, and the clips that move them. docs/skeletons.md describes the file.
struct Skeleton {
  static constexpr AssetKind kKind = AssetKind::Skeleton;

  explicit Skeleton(const AssetFile& file);

  /// Null for an unknown name.
  const SkeletonClip* FindClip(std::string_view name) const;

  /// One pose for each bone, `time` seconds into `clip`; the rest pose when `clip` is null.
  std::vector<BonePose> Pose(const SkeletonClip* clip, float time) const;

  std::string key;
  /// Back to front.
  std::vector<Bone> bones;
  std::vector<SkeletonClip> clips;
};

}  // namespace qingya
