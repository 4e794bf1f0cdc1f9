/*
 * Keeps the running tweens in one list and moves each on once per AdvanceAll. Handles hold weak
 * pointers, so a state lives through the list or through the sequence that took it over. Seek
 * turns elapsed time into a cycle and a fraction, ShowCycle eases the fraction and calls the step,
 * and SeekParts hands the eased time to the parts of a sequence. Killing just sets a flag;
 * AdvanceAll erases dead entries after its loop.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <limits>
#include <ranges>

#include "engine/system/Log.h"
#include "engine/system/RunLocal.h"
#include "engine/system/Time.h"

namespace qingya {

struct Tween::State {
  struct Part {
    float at;
    std::shared_ptr<State> tween;
  };

  // Entries can be null, because Insert blanks the slot of a tween it takes over; the loops over
  // this list check for that.
  static std::vector<std::shared_ptr<State>>& Running() {
    return RunLocal<std::vector<std::shared_ptr<State>>>();
  }

  bool IsAlive() const { return !isKilled && !ownerLifetime.expired(); }
  // Leaves the delay out. An endless tween is infinitely long even when its duration is 0.
  float Length() const { return loops < 0 ? std::numeric_limits<float>::infinity() : duration * loops; }

  /// Shows the state `time` seconds after the delay. True once the end is reached.
  bool Seek(float time);
  void ShowCycle(float fraction);
  void SeekParts(float time);

  const Object* owner = nullptr;
  std::weak_ptr<const void> ownerLifetime;
  float duration = 0;
  float delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  bool isUnscaled = false;
  Callback<float> step;
  Action begin, onStart, onUpdate, onComplete;
  std::vector<Part> parts;
  float lastAppendedAt = 0;

  double elapsed = 0;
  float partsTime = 0;
  int cycle = 0;
  bool hasStarted = false;
  bool hasEnded = false;
  bool isPaused = false;
  bool isKilled = false;
};

bool Tween::State::Seek(float time) {
  // onStart runs before begin, so a value that it sets is the one begin notes. A part that was
  // rewound to before its start runs onStart again.
  if (!std::exchange(hasStarted, true)) {
    onStart();
    Take(begin)();
  }
  const bool isAtEnd = time >= Length();
  // With a duration of 2 and 3 loops, time 5 is cycle 2 at fraction 0.5. At time 6 the division
  // would give a fourth cycle, so the end is held at loops - 1 with fraction 1.
  const int wantedCycle = isAtEnd ? loops - 1 : duration > 0 ? static_cast<int>(time / duration) : 0;
  // Cycles that a long frame jumps over are still shown at their ends, so that their parts finish.
  // Restart then rewinds the parts to -1 rather than 0, which marks even a part at time 0 as not
  // started. A callback may kill the tween, hence the check in each round.
  for (; cycle < wantedCycle && IsAlive(); ++cycle) {
    ShowCycle(1);
    if (loopType == LoopType::Restart) SeekParts(-1);
  }
  // When a sequence rewinds this part, the loop above does not run and the cycle simply drops
  // here.
  cycle = wantedCycle;
  if (IsAlive()) ShowCycle(isAtEnd || duration <= 0 ? 1 : time / duration - cycle);
  if (IsAlive()) onUpdate();
  return isAtEnd;
}

void Tween::State::ShowCycle(float fraction) {
  // Cycles count from 0, so the odd ones run back. Reversing the time instead of the result
  // retraces the same curve: with InQuad, a quarter of the way back shows 0.75² = 0.5625.
  const bool isBackward = loopType == LoopType::Yoyo && cycle % 2 == 1;
  const float progress = Evaluate(ease, isBackward ? 1 - fraction : fraction);
  step(progress);
  SeekParts(progress * duration);
}

void Tween::State::SeekParts(float time) {
  // The exchange stores the new time and yields the previous one, which tells whether time went
  // backwards.
  if (time < std::exchange(partsTime, time)) {
    // Later parts are undone first, so that the earlier ones have the last word.
    for (const auto& [at, part] : parts | std::views::reverse) {
      // A part at 1 second, with time falling to 0.5, has own = -0.5: it is shown at its start and
      // counts as not started. A part whose end still lies behind the new time keeps its final
      // state.
      const float own = time - at - part->delay;
      if (!part->hasStarted || !part->IsAlive() || own >= part->Length()) continue;
      part->Seek(std::max(own, 0.f));
      part->hasEnded = false;
      part->hasStarted = own >= 0;
    }
    return;
  }
  for (const auto& [at, part] : parts) {
    // At the end everything finishes, whatever the rounding of the sums.
    const float own = time >= duration ? part->Length() : time - at - part->delay;
    // hasEnded lets a part complete once per pass. The sequence itself is checked as well, since
    // the callback of an earlier part may have killed it.
    if (own < 0 || part->hasEnded || !part->IsAlive() || !IsAlive()) continue;
    part->hasEnded = part->Seek(own);
    if (part->hasEnded) part->onComplete();
  }
}

Tween Tween::Run(const Object& owner, float seconds, Callback<float> step, Action begin) {
  const auto state = State::Running().emplace_back(std::make_shared<State>());
  state->owner = &owner;
  state->ownerLifetime = owner.Lifetime();
  // A negative length or a NaN fails the comparison and becomes 0.
  state->duration = seconds > 0 ? seconds : 0;
  state->step = std::move(step);
  state->begin = std::move(begin);
  Tween handle;
  handle.state = state;
  return handle;
}

Tween Tween::Sequence(const Object& owner) { return Run(owner, 0, nullptr).SetEase(Ease::Linear); }

void Tween::KillAll(const Object& owner) {
  // Sets flags without touching the list, so a callback may call it during AdvanceAll. Parts are
  // not in the list; they stop with their sequence.
  for (const auto& state : State::Running()) {
    if (state && state->owner == &owner) state->isKilled = true;
  }
}

void Tween::AdvanceAll() {
  auto& running = State::Running();
  // Tweens that a callback starts wait for the next frame.
  for (std::size_t i = 0, count = running.size(); i < count; ++i) {
    // The index and the copied pointer both matter: a callback may grow the list and move its
    // storage, or blank this very slot.
    const std::shared_ptr<State> state = running[i];
    if (!state || !state->IsAlive() || state->isPaused) continue;
    state->elapsed += static_cast<double>(state->isUnscaled ? Time::RealDelta() : Time::Delta());
    const auto delay = static_cast<double>(state->delay);
    if (state->elapsed < delay) continue;
    // Stays false if the guarded body does not get as far as the assignment, and the tween is then
    // killed below.
    bool goesOn = false;
    Log::Guard("tweening: ", [&] {
      goesOn = !state->Seek(static_cast<float>(state->elapsed - delay));
      // Marked as killed before the callback, so that a Complete from inside it cannot run it
      // twice. If a step has killed the tween, the callback is skipped.
      if (!goesOn && !std::exchange(state->isKilled, true)) state->onComplete();
    });
    state->isKilled |= !goesOn;
  }
  std::erase_if(running, [](const auto& entry) { return !entry || !entry->IsAlive(); });
}

bool Tween::IsAnyEnding() {
  return std::ranges::any_of(State::Running(), [](const std::shared_ptr<State>& tween) {
    return tween && tween->IsAlive() && !tween->isPaused &&
           tween->Length() < std::numeric_limits<float>::infinity();
  });
}

template <class F>
Tween Tween::Change(F change) const {
  if (const auto live = state.lock(); live && live->IsAlive()) change(*live);
  return *this;
}

Tween Tween::SetEase(Ease ease) const {
  return Change([&](State& tween) { tween.ease = ease; });
}
Tween Tween::SetDelay(float seconds) const {
  return Change([&](State& tween) { tween.delay = seconds; });
}
Tween Tween::SetUnscaled() const {
  return Change([](State& tween) { tween.isUnscaled = true; });
}
Tween Tween::OnStart(Action action) const {
  return Change([&](State& tween) { tween.onStart = action; });
}
Tween Tween::OnUpdate(Action action) const {
  return Change([&](State& tween) { tween.onUpdate = action; });
}
Tween Tween::OnComplete(Action action) const {
  return Change([&](State& tween) { tween.onComplete = action; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
  return Change([&](State& tween) {
    // Zero loops would make Seek look for cycle -1. Negative counts stay and mean endless.
    tween.loops = count == 0 ? 1 : count;
    tween.loopType = type;
  });
}

Tween Tween::Insert(float atSeconds, const Tween& part) const {
  return Change([&](State& sequence) {
    const auto taken = part.state.lock();
    if (!taken) return;
    // Blanked, not erased: AdvanceAll may be in the middle of the list, and the later entries must
    // keep their indices. From here on the sequence's clock drives the part, whose own pause and
    // unscaled flags are no longer read.
    std::ranges::replace(State::Running(), taken, std::shared_ptr<State>());
    // An endless part plays once, or the sequence would never end.
    taken->loops = std::max(taken->loops, 1);
    sequence.parts.push_back({atSeconds, taken});
    // Worked out once, so a part needs its delay and loops before it is inserted. Two loops of 1
    // second with a delay of 0.5, inserted at 1, reach 3.5.
    sequence.duration = std::max(sequence.duration, atSeconds + taken->delay + taken->Length());
  });
}

Tween Tween::Append(const Tween& part) const {
  // The start is noted before Insert lengthens the sequence, so that Join can find it. Appending 2
  // seconds and then 1, and joining 3, gives starts at 0, 2 and 2 and a length of 5.
  return Change([&](State& sequence) { Insert(sequence.lastAppendedAt = sequence.duration, part); });
}

Tween Tween::Join(const Tween& part) const {
  return Change([&](State& sequence) { Insert(sequence.lastAppendedAt, part); });
}

Tween Tween::AppendInterval(float seconds) const {
  return Change([&](State& sequence) { Append(Run(*sequence.owner, seconds, nullptr)); });
}

Tween Tween::AppendCallback(Action action) const {
  // A part of no length, whose completion fires when the sequence reaches it, and again on each
  // restarted cycle.
  return Change([&](State& sequence) { Append(Run(*sequence.owner, 0, nullptr).OnComplete(action)); });
}

bool Tween::IsActive() const {
  const auto live = state.lock();
  return live && live->IsAlive();
}

void Tween::Pause() const {
  Change([](State& tween) { tween.isPaused = true; });
}
void Tween::Play() const {
  Change([](State& tween) { tween.isPaused = false; });
}
void Tween::Kill() const {
  Change([](State& tween) { tween.isKilled = true; });
}

void Tween::Complete() const {
  Change([](State& tween) {
    // Seek ignores any delay left and runs the start callbacks if they are still due. An endless
    // tween is not sought at all.
    const bool hasEnd = tween.loops > 0 && tween.Seek(tween.Length());
    if (!std::exchange(tween.isKilled, true) && hasEnd) tween.onComplete();
  });
}

}  // namespace qingya
