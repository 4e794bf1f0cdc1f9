/*
 * Holds one current task and counts deeds towards it. InitTask asks for a new task when the saved
 * id has no row, SetNextTask takes whatever RandomTask finds, and SetTask stores it and returns
 * progress to zero. Progress is counted here, not compared with a target.
 */
#include "data/records/GameTask.h"

#include "data/records/GameData.h"
#include "data/records/SavedRange.h"
#include "data/records/SavedRow.h"
#include "data/records/UniqueList.h"
#include "data/tables/MetaRows.h"
#include "framework/EventSystem.h"

namespace qingya {
namespace {

const task_Info* FindOpenTask(int realm) {
  const std::vector<GameTaskType>& done = GameTaskDataManager::Data().taskTypeList;
  return StaticData::GetInfoWhere<task_Info>([&](const task_Info& task) {
    return Contains(task.Level, realm) && !Contains(done, static_cast<GameTaskType>(task.Task));
  });
}

}  // namespace

const task_Info* GameTaskDataManager::GetTaskInfo() {
  return Data().id == 0 ? nullptr : FindSavedRow<task_Info>(Data().id);
}

void GameTaskDataManager::AddGameTaskProgress(GameTaskType type, int num) {
  const task_Info* task = GetTaskInfo();
  if (!task || static_cast<GameTaskType>(task->Task) != type) return;
  Add(&GameTask::progress, num);
  EventSystem::Broadcast(Const::Event_TaskProgressChanage);
}

void GameTaskDataManager::SetTask(int id) {
  Set(&GameTask::id, id);
  Set(&GameTask::progress, 0);
}

void GameTaskDataManager::SetNextTask() {
  const task_Info* next = RandomTask();
  SetTask(next ? next->ID : 0);
}

void GameTaskDataManager::InitTask() {
  if (!GetTaskInfo()) SetNextTask();
}

const task_Info* GameTaskDataManager::RandomTask() {
  const int realm = GameDataManager::Data().RoleLevelRealm();
  if (const task_Info* task = FindOpenTask(realm)) return task;

  // Either the types of this realm are all done or the realm has no row. With the list cleared,
  // the second search tells the two apart: if it fails as well, no row covers the realm, and the
  // list stays cleared.
  CleanTaskList();
  const task_Info* task = FindOpenTask(realm);
  if (!task) Log::Error("没有合适的任务,角色等级:{}", realm);
  return task;
}

void GameTask::KeepInRange() { SavedRange("GameTask").AtLeast("progress", progress, 0); }

}  // namespace qingya
