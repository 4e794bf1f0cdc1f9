/*
 * Plays clips by cutting the elapsed time at each event, clip end or timed change, so a long frame
 * still reports them in order. Advance repeats RunToNextMoment on the seconds left over. Listeners
 * are called from inside it and may change the track, so its state is settled before each call.
 */
#include "engine/skeleton/AnimationTrack.h"

#include <algorithm>
#include <limits>

#include "engine/skeleton/Skeleton.h"

namespace qingya {
namespace {

constexpr float kNever = std::numeric_limits<float>::infinity();

}  // namespace

void AnimationTrack::Set(const SkeletonClip& clip, bool isLoop) {
  queue.clear();
  Begin({&clip, isLoop});
}

void AnimationTrack::Queue(const SkeletonClip& clip, bool isLoop, float delay) {
  queue.push_back({&clip, isLoop, delay});
  if (!current.clip) BeginNext();
}

void AnimationTrack::Advance(float seconds) {
  while (seconds > 0 && current.clip) seconds = RunToNextMoment(seconds);
}

void AnimationTrack::Begin(Entry entry) {
  current = entry;
  clipTime = age = 0;
  nextEvent = 0;
  hasCompleted = false;
}

void AnimationTrack::BeginNext() {
  Begin(queue.front());
  queue.pop_front();
}

float AnimationTrack::RunToNextMoment(float seconds) {
  const SkeletonClip& clip = *current.clip;
  const bool isEventNext = nextEvent < clip.events.size();
  const float moment = isEventNext ? clip.events[nextEvent].time : clip.length;
  const float untilMoment = IsOver() ? kNever : std::max(moment - clipTime, 0.f);
  // An entry without a delay waits for Complete, unless the clip is already over; then it is due
  // at once.
  const bool isChangeTimed = !queue.empty() && (queue.front().delay > 0 || IsOver());
  const float untilChange = isChangeTimed ? std::max(queue.front().delay - age, 0.f) : kNever;

  // With 0.5 seconds to run, clipTime 0.8 and an event at 1.0, the step is 0.2 and 0.3 is
  // returned. The step copies one of the three values, so the comparisons below are exact.
  const float step = std::min({seconds, untilMoment, untilChange});
  age += step;
  clipTime = std::min(clipTime + step, clip.length);
  if (step == untilMoment && isEventNext) {
    onEvent(clip.events[nextEvent++].name);
  } else if (step == untilMoment) {
    Complete();
  } else if (step == untilChange) {
    BeginNext();
  }
  return seconds - step;
}

void AnimationTrack::Complete() {
  const SkeletonClip& finished = *current.clip;
  hasCompleted = true;
  // The track moves on before the listeners run, so that a clip which one of them sets has the last word.
  if (!queue.empty() && queue.front().delay <= 0) {
    BeginNext();
  } else if (current.isLoop) {
    // Only the clip's time restarts; age runs on, since queued delays count over all loops.
    clipTime = 0;
    nextEvent = 0;
  }
  onComplete(finished.name);
}

}  // namespace qingya
