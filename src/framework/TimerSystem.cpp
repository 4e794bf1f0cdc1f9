/*
 * Schedules callbacks against scaled time, real time or the frame count. Adding a task stores its
 * due reading on its own clock; each update sweeps the time list and then the frame list, calls
 * what is due and erases what has ended. Deletion only sets a flag, so callbacks may add or cancel
 * tasks during a sweep.
 */
#include "framework/TimerSystem.h"

#include <algorithm>
#include <limits>

namespace qingya {
namespace {

// Indexed by `PETimeUnit`, so the order must match that enum: 2 minutes become 2 * 60 = 120
// seconds.
constexpr double kSecondsPerUnit[] = {0.001, 1, 60, 3600, 86400};
constexpr int kLastId = std::numeric_limits<int>::max() - 1;

}  // namespace

QINGYA_COMPONENT(TimerSystem);

TimerTask TimerSystem::AddTimeTask(Action callBack, float delay, int count, bool isRealtime,
                                   PETimeUnit timeUnit) {
  const double seconds = static_cast<double>(delay) * kSecondsPerUnit[static_cast<int>(timeUnit)];
  const TaskClock clock = isRealtime ? TaskClock::Real : TaskClock::Scaled;
  return Add(taskTimeList, clock, std::move(callBack), seconds, count);
}

TimerTask TimerSystem::AddFrameTask(Action callBack, int delay, int count) {
  return Add(taskFrameList, TaskClock::Frames, std::move(callBack), delay, count);
}

bool TimerSystem::DeleteTimeTask(TimerTask task) {
  const auto found = std::ranges::find(taskTimeList, task.id, &Task::id);
  // Only marked here, because the list may be in the middle of a sweep.
  return found != taskTimeList.end() && !std::exchange(found->isOver, true);
}

void TimerSystem::OnUpdate() {
  RunDue(taskTimeList);
  RunDue(taskFrameList);
}

double TimerSystem::Read(TaskClock clock) {
  if (clock == TaskClock::Frames) return Time::FrameCount();
  return clock == TaskClock::Real ? Time::RealNow() : Time::Now();
}

void TimerSystem::RunDue(std::vector<Task>& tasks) {
  // By index, because a callback may add tasks; those wait for the next frame.
  for (std::size_t i = 0, size = tasks.size(); i < size; ++i) {
    if (tasks[i].isOver || Read(tasks[i].clock) < tasks[i].due) continue;
    // A copy, since a task added by the callback may reallocate the vector and move the stored one
    // while it runs.
    const Action callBack = tasks[i].callBack;
    if (!callBack && !callBack.IsOrphan()) Log::Info("定时任务的回调为空");
    Log::Guard("调用定时任务回调出错...:", callBack);

    // The call may have moved the elements, so the reference is taken only now.
    Task& task = tasks[i];
    // A count of 3 goes to 2, then 1, and the third run ends the task; 0 and negative counts match
    // neither count test and repeat.
    if (!callBack || task.count == 1) task.isOver = true;
    if (task.count > 1) --task.count;
    // Adding to the old due time keeps the rhythm: due at 10 with period 1 but run at 10.3, the
    // task is next due at 11, not 11.3.
    task.due += task.period;
  }
  std::erase_if(tasks, [](const Task& task) { return task.isOver; });
}

TimerTask TimerSystem::Add(std::vector<Task>& tasks, TaskClock clock, Action callBack, double period,
                           int count) {
  const int id = NextId();
  tasks.push_back({id, clock, Read(clock) + period, period, count, std::move(callBack)});
  return {id};
}

int TimerSystem::NextId() {
  const auto isTaken = [this](const Task& task) { return task.id == tid; };
  do {
    // Ids wrap to 0 before the int can overflow and never equal the -1 of an empty handle; ids
    // still in either list are passed over.
    tid = tid == kLastId ? 0 : tid + 1;
  } while (std::ranges::any_of(taskTimeList, isTaken) || std::ranges::any_of(taskFrameList, isTaken));
  return tid;
}

TimerTask After(float seconds, Action action) { return Every(seconds, std::move(action), 1); }

// There is no scheduler while the scene is being torn down, and nothing left to wait for.
TimerTask Every(float seconds, Action action, int count) {
  const Ref<TimerSystem> timers = TimerSystem::Instance();
  return timers ? timers->AddTimeTask(std::move(action), seconds, count) : TimerTask{};
}

void AfterFrames(int frames, Action action) {
  if (const Ref<TimerSystem> timers = TimerSystem::Instance())
    timers->AddFrameTask(std::move(action), frames);
}

void CancelTimer(TimerTask& task) {
  if (const Ref<TimerSystem> timers = TimerSystem::Existing()) timers->DeleteTimeTask(task);
  task = {};
}

}  // namespace qingya
