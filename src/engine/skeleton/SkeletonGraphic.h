#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/skeleton/AnimationTrack.h"
#include "engine/system/Color.h"

namespace qingya {

class Sprite;
struct Skeleton;

/// Shows a skeleton with its origin on the node's pivot and plays its clips in scaled time. Time stands still
/// for it while its node is off. A clip name that the skeleton lacks is logged and changes nothing.
class SkeletonGraphic : public Component {
 public:
  SkeletonGraphic();

  /// Starts a clip from its beginning, in place of whatever is playing or queued.
  void SetAnimation(std::string_view name, bool isLoop);
  /// Queues a clip; see `AnimationTrack::Queue`.
  void AddAnimation(std::string_view name, bool isLoop, float delay = 0);
  /// Calls `listener` at the next completion only.
  void OnNextComplete(Callback<const std::string&> listener) { onNextComplete.Add(std::move(listener)); }

  /// The clip that is playing or holding its last frame; empty before the first.
  std::string ClipName() const;
  /// In seconds; 0 for a clip that the skeleton lacks.
  float ClipLength(std::string_view name) const;

  float Speed() const { return speed; }
  /// 0 freezes the skeleton as it stands.
  void SetSpeed(float value) { speed = value; }
  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }

  void Load(LayoutReader& in) override;
  void Draw(DrawContext& context) override;

  /// With the clip's name, at its end and at the end of every loop.
  Signal<const std::string&> onComplete;
  /// With the event's name.
  Signal<const std::string&> onEvent;

 protected:
  void OnAnimate() override;

 private:
  const SkeletonClip* RequireClip(std::string_view name) const;
  void Complete(const std::string& clipName);

  std::shared_ptr<const Skeleton> skeleton;
  /// One for each bone; null where it carries none.
  std::vector<std::shared_ptr<const Sprite>> sprites;
  AnimationTrack track;
  Signal<const std::string&> onNextComplete;
  float speed = 1;
  Color color;
};

}  // namespace qingya
