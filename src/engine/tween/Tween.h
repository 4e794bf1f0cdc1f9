#pragma once

#include <memory>

#include "engine/system/Callback.h"
#include "engine/tween/Ease.h"

namespace qingya {

enum class LoopType { Restart, Yoyo };

/// A handle on a running change over time; `Tweens.h` has the usual ones. A tween starts by itself, takes its
/// first step after this frame's updates, and dies silently with its owner. Every operation on a handle whose
/// tween is over does nothing.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;

  /// Calls `step` with the eased progress, from 0 to 1, for `seconds` of scaled time. `begin` runs once,
  /// before the first step, to note where the change starts from.
  static Tween Run(const Object& owner, float seconds, Callback<float> step, Action begin = {});
  /// An empty timeline, linear unless it is given an ease; fill it at once.
  static Tween Sequence(const Object& owner);

  static void KillAll(const Object& owner);
  /// The tweens' share of a frame.
  static void AdvanceAll();
  /// Whether a tween that comes to an end is still running: while one does, something on the screen moves
  /// towards where it will rest.
  static bool IsAnyEnding();

  /// Out-quad by default.
  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  /// How many times it plays in all; each way of a yo-yo counts.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  /// Runs on real time.
  Tween SetUnscaled() const;
  /// After the delay.
  Tween OnStart(Action action) const;
  Tween OnUpdate(Action action) const;
  Tween OnComplete(Action action) const;

  // A sequence takes its parts over; their own handles no longer control them.
  Tween Append(const Tween& part) const;
  /// Starts together with the part that was appended last.
  Tween Join(const Tween& part) const;
  Tween Insert(float atSeconds, const Tween& part) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(Action action) const;

  bool IsActive() const;
  void Pause() const;
  void Play() const;
  /// Stops where it is, without the completion callback.
  void Kill() const;
  /// Jumps to the end and runs the completion callback. An endless tween just stops.
  void Complete() const;

 private:
  struct State;

  template <class F>
  Tween Change(F change) const;

  std::weak_ptr<State> state;
};

}  // namespace qingya
