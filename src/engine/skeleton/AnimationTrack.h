#pragma once

#include <deque>
#include <string>

#include "engine/system/Callback.h"

namespace qingya {

struct SkeletonClip;

/// The clip that a skeleton is playing and those queued behind it. A clip that does not loop stays on its
/// last frame. Listeners may set or queue clips.
class AnimationTrack {
 public:
  /// Starts `clip` from its beginning and forgets the queue. The clip that it replaces never completes.
  void Set(const SkeletonClip& clip, bool isLoop);
  /// Plays `clip` after the last queued one: when that one next completes, or, with a `delay` above 0, that
  /// many seconds after it began. On an empty track it starts at once.
  void Queue(const SkeletonClip& clip, bool isLoop, float delay);
  void Advance(float seconds);

  /// Null before the first clip is set.
  const SkeletonClip* Clip() const { return current.clip; }
  float ClipTime() const { return clipTime; }

  /// With the clip's name, at its end and at the end of every loop.
  Signal<const std::string&> onComplete;
  /// With the event's name.
  Signal<const std::string&> onEvent;

 private:
  struct Entry {
    const SkeletonClip* clip = nullptr;
    bool isLoop = false;
    float delay = 0;
  };

  void Begin(Entry entry);
  void BeginNext();
  bool IsOver() const { return hasCompleted && !current.isLoop; }
  /// Runs up to the next event, completion or change of clip, and returns the seconds that are left.
  float RunToNextMoment(float seconds);
  void Complete();

  Entry current;
  std::deque<Entry> queue;
  float clipTime = 0;
  /// Seconds since the current clip began, over all its loops.
  float age = 0;
  std::size_t nextEvent = 0;
  bool hasCompleted = false;
};

}  // namespace qingya
