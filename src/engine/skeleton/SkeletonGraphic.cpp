/*
 * Plays a skeleton's clips on a node. `Load` resolves the skeleton and the sprites of its bones,
 * `OnAnimate` moves the track on by scaled frame time, and `Draw` asks the skeleton for its pose
 * at the track's time and draws a sprite for each bone that has one. Clips are looked up by name
 * in the loaded skeleton, so none can start before `Load`. What the track reports goes out through
 * the component's own signals.
 */
#include "engine/skeleton/SkeletonGraphic.h"

#include "engine/render/DrawList.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/system/Time.h"
#include "engine/ui/LayoutReader.h"

namespace qingya {

QINGYA_COMPONENT(SkeletonGraphic);

SkeletonGraphic::SkeletonGraphic() {
  track.onComplete.Add(Bind(this, &SkeletonGraphic::Complete));
  track.onEvent.Add([this](const std::string& name) { onEvent(name); });
}

void SkeletonGraphic::Load(LayoutReader& in) {
  std::string key;
  std::string clip;
  bool isLoop = false;
  in.Read("skeleton", key);
  in.Read("animation", clip);
  in.Read("loop", isLoop);
  in.Read("speed", speed);
  in.Read("color", color);

  if (Assets::Instance().Has(AssetKind::Skeleton, key)) skeleton = Assets::Get<Skeleton>(key);
  if (!skeleton) in.Fail(fmt::format("the skeleton \"{}\" is missing or faulty", key));
  // A bone without a sprite still takes a slot, because `Draw` uses one index for poses, sprites
  // and bones.
  for (const Bone& bone : skeleton->bones) {
    sprites.push_back(bone.sprite.empty() ? nullptr : Assets::Get<Sprite>(bone.sprite));
  }
  if (clip.empty()) return;
  if (!skeleton->FindClip(clip)) in.Fail(fmt::format("the skeleton \"{}\" has no clip \"{}\"", key, clip));
  SetAnimation(clip, isLoop);
}

void SkeletonGraphic::SetAnimation(std::string_view name, bool isLoop) {
  if (const SkeletonClip* clip = RequireClip(name)) track.Set(*clip, isLoop);
}

void SkeletonGraphic::AddAnimation(std::string_view name, bool isLoop, float delay) {
  if (const SkeletonClip* clip = RequireClip(name)) track.Queue(*clip, isLoop, delay);
}

std::string SkeletonGraphic::ClipName() const { return track.Clip() ? track.Clip()->name : std::string(); }

float SkeletonGraphic::ClipLength(std::string_view name) const {
  const SkeletonClip* clip = skeleton ? skeleton->FindClip(name) : nullptr;
  return clip ? clip->length : 0;
}

const SkeletonClip* SkeletonGraphic::RequireClip(std::string_view name) const {
  const SkeletonClip* clip = skeleton ? skeleton->FindClip(name) : nullptr;
  if (!clip) Log::Error("the skeleton on \"{}\" has no clip \"{}\"", GetNode().name, name);
  return clip;
}

void SkeletonGraphic::Complete(const std::string& clipName) {
  // Taken first, so that a listener added during this completion waits for the next one.
  const auto waiting = std::exchange(onNextComplete, {});
  onComplete(clipName);
  waiting(clipName);
}

void SkeletonGraphic::OnAnimate() { track.Advance(Time::Delta() * speed); }

void SkeletonGraphic::Draw(DrawContext& context) {
  if (!skeleton) return;
  const auto poses = skeleton->Pose(track.Clip(), track.ClipTime());
  for (std::size_t i = 0; i < poses.size(); ++i) {
    if (!sprites[i]) continue;
    const Vec2 size = sprites[i]->Size();
    const Vec2 pivot = skeleton->bones[i].pivot;
    // The pivot lands on the bone's origin, with its y counted from the edge of larger y. A 40 by
    // 20 sprite with the pivot (10, 5) spans (-10, -15) to (30, 5).
    const Vec2 corner{-pivot.x, pivot.y - size.y};
    context.DrawSprite(*sprites[i], {corner, corner + size}, poses[i].transform, poses[i].color * color);
  }
}

}  // namespace qingya
