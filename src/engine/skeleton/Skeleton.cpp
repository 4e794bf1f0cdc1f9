/*
 * Works out where each bone stands at a moment of a clip. Pose starts from the rest states, lays
 * the value of each curve over them, then combines every bone with its chain of ancestors. States,
 * locals and poses all share the order of the bones, so one index serves for all.
 */
#include "engine/skeleton/Skeleton.h"

#include <algorithm>
#include <cmath>

#include "engine/skeleton/SkeletonReader.h"

namespace qingya {
namespace {

float Eased(BoneCurve::Easing easing, float t) {
  using enum BoneCurve::Easing;
  constexpr float kOvershoot = 1.7f;
  const float left = 1 - t;
  switch (easing) {
    case Smooth: return t * t * (3 - 2 * t);
    case Linear: return t;
    case In: return t * t;
    case Out: return 1 - left * left;
    // Runs past the target and comes back: t = 0.5 gives 1.0875, and t = 1 gives 1.
    case Back: return 1 - left * left * ((kOvershoot + 1) * left - kOvershoot);
    case Step: return 0;
  }
  return t;
}

// Alpha replaces the rest value, while the other properties build on it.
void Apply(BoneCurve::Property property, const BoneCurve::Value& value, BoneState& state) {
  using enum BoneCurve::Property;
  switch (property) {
    case Move: state.position = state.position + Vec2{value[0], value[1]}; break;
    case Turn: state.degrees += value[0]; break;
    case Scale: state.scale = state.scale * Vec2{value[0], value[1]}; break;
    case Tint: state.color = state.color * Color{value[0], value[1], value[2]}; break;
    case Alpha: state.color.a = value[0]; break;
  }
}

}  // namespace

// Needs at least one key, sorted by time. Times outside the keys hold the nearest end value.
BoneCurve::Value BoneCurve::At(float time) const {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const Key& previous = *std::prev(next);
  // The next key is strictly later than the time asked for, so the divisor is above 0 even when
  // keys share a time. Between keys at 1 and 3, time 1.5 gives 0.25 before easing.
  const float t = Eased(next->easing, (time - previous.time) / (next->time - previous.time));
  Value value;
  for (std::size_t i = 0; i < value.size(); ++i) value[i] = Lerp(previous.value[i], next->value[i], t);
  return value;
}

Skeleton::Skeleton(const AssetFile& file) : key(file.key) { ReadSkeleton(file, *this); }

const SkeletonClip* Skeleton::FindClip(std::string_view name) const {
  const auto found = std::ranges::find(clips, name, &SkeletonClip::name);
  return found == clips.end() ? nullptr : &*found;
}

std::vector<BonePose> Skeleton::Pose(const SkeletonClip* clip, float time) const {
  std::vector<BoneState> states;
  for (const Bone& bone : bones) states.push_back(bone.rest);
  if (clip) {
    for (const BoneCurve& curve : clip->curves) {
      // In a clip of 2 seconds, time 1.5 with a shift of 0.75 reads the curve at 0.25. An
      // unshifted curve skips the wrap, which would turn the clip's very end into its start.
      const float curveTime = curve.shift == 0 ? time : std::fmod(time + curve.shift, clip->length);
      Apply(curve.property, curve.At(curveTime), states[curve.bone]);
    }
  }

  std::vector<BonePose> locals;
  for (const BoneState& state : states) {
    locals.push_back({Transform::From(state.position, state.degrees, state.scale), state.color});
  }
  // Bones are listed in drawing order, so a parent may come after its child; the chains are short.
  std::vector<BonePose> poses = locals;
  for (std::size_t i = 0; i < bones.size(); ++i) {
    // Multiplies by the untouched locals, as an earlier entry of poses already contains its own
    // ancestors. Each chain must end at kNoParent for the loop to stop.
    for (int above = bones[i].parent; above != Bone::kNoParent; above = bones[above].parent) {
      poses[i] = {locals[above].transform * poses[i].transform, locals[above].color * poses[i].color};
    }
  }
  return poses;
}

}  // namespace qingya
