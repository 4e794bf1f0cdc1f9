#pragma once

#include <vector>

#include "data/records/DataManagerBase.h"
#include "data/records/SavedFields.h"

namespace qingya {

struct task_Info;

/// The deeds that a task can count; the `Task` of a `task` row.
enum class GameTaskType {
  None,
  PassYear,
  OpenBox,
  Battle,
  EliteBattle,
  UseRoleSkill,
  UseSkill,
  BuyMedicine,
  BuyEquip,
  BuySkill,
  BuyProp,
  ResolveEquip,
  DramaSelectEvent,
};

/// The current task of this life.
struct GameTask {
  int id = 0;  ///< A `task` row; 0 for none.
  int progress = 0;
  std::vector<GameTaskType> taskTypeList;  ///< The types already done in this round of tasks.

  /// Brings numbers of an edited or damaged save into the game's ranges; run after loading.
  void KeepInRange();

  SAVED_RECORD(GameTask, id, progress, taskTypeList)
};

class GameTaskDataManager : public DataManagerBase<GameTask> {
 public:
  /// The row of the current task, or null.
  static const task_Info* GetTaskInfo();
  /// Reports a deed, which counts when the current task asks for it.
  static void AddGameTaskProgress(GameTaskType type, int num);

  /// Starts the task from no progress.
  static void SetTask(int id);
  /// Starts the task that `RandomTask` finds, or leaves the life without one.
  static void SetNextTask();
  /// Makes sure that there is a task.
  static void InitTask();
  /// The first row for the realm whose type has not been done. When all have, a new round begins. Null when
  /// the realm has no task.
  static const task_Info* RandomTask();

  static void AddTaskType(GameTaskType taskType) { AddToSet(&GameTask::taskTypeList, taskType); }
  static void CleanTaskList() { Set(&GameTask::taskTypeList, {}); }
};

}  // namespace qingya
