#pragma once

#include <vector>

#include "engine/system/Callback.h"
#include "framework/Singleton.h"

namespace qingya {

enum class PETimeUnit { Millisecond, Second, Minute, Hour, Day };

/// The handle of a scheduled call. It may be kept, and deleted through, after its task has ended.
struct TimerTask {
  static constexpr int kNone = -1;
  int id = kNone;

  /// False for a handle that never had a task, or that went through `CancelTimer`.
  explicit operator bool() const { return id != kNone; }
};

/// Runs every delay and repetition of the game. A task fires at most once a frame, keeps its rhythm when it
/// is late, and ends when the owner of its callback is gone. Most callers want `After` or `Every` below.
class TimerSystem : public MonoSingleton<TimerSystem> {
 public:
  /// Any count of 0 or less repeats until the task is deleted.
  static constexpr int kForever = -1;

  TimerTask AddTimeTask(Action callBack, float delay, int count = 1, bool isRealtime = false,
                        PETimeUnit timeUnit = PETimeUnit::Second);
  TimerTask AddFrameTask(Action callBack, int delay, int count = 1);

  /// False when there is no such time task. Frame tasks end by their count only.
  bool DeleteTimeTask(TimerTask task);

 protected:
  void OnUpdate() override;

 private:
  enum class TaskClock { Scaled, Real, Frames };

  struct Task {
    int id;
    TaskClock clock;
    /// In seconds, or in frames.
    double due;
    double period;
    int count;
    Action callBack;
    bool isOver = false;
  };

  static double Read(TaskClock clock);
  static void RunDue(std::vector<Task>& tasks);
  TimerTask Add(std::vector<Task>& tasks, TaskClock clock, Action callBack, double period, int count);
  int NextId();

  int tid = 0;
  std::vector<Task> taskTimeList;
  std::vector<Task> taskFrameList;
};

/// Calls `action` once, after `seconds` of scaled time: `After(0.5f, Bind(this, &UILoad::Start))`.
TimerTask After(float seconds, Action action);

/// Calls `action` every `seconds` of scaled time, for the first time one period from now.
TimerTask Every(float seconds, Action action, int count = TimerSystem::kForever);

void AfterFrames(int frames, Action action);

/// Deletes the task, if there still is one, and empties the handle.
void CancelTimer(TimerTask& task);

}  // namespace qingya
