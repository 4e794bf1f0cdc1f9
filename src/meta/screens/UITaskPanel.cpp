/*
 * Shows the current task and pays its reward. The task row and the progress both come from
 * GameTaskDataManager, and the panel keeps no copy, so each refresh reads them anew. UpdateUI
 * fills in the text and the reward, then listens for progress events, which redraw only the count
 * and the finished state. Claiming pays, moves on to the next task and runs UpdateUI again.
 */
#include "meta/screens/UITaskPanel.h"

#include "data/records/GameTask.h"
#include "data/tables/MetaRows.h"
#include "framework/StringExtension.h"
#include "life/GameItemManager.h"
#include "life/screens/AwardItem.h"
#include "meta/screens/UIGoldfinger.h"

namespace qingya {
namespace {

constexpr float kPulseSeconds = 1;

GameItemPtr RewardOf(const task_Info& task) {
  return MakeGameItem({.type = static_cast<GameItemType>(task.Type), .count = task.Number});
}

// Without a task nothing counts as finished, so the claim button stays hidden and GetAward never
// reaches its use of the row.
bool IsFinished(const task_Info* task) {
  return task && GameTaskDataManager::Data().progress >= task->Param0;
}

}  // namespace

QINGYA_COMPONENT(UITaskPanel);

void UITaskPanel::Load(LayoutReader& in) {
  QINGYA_FIND(in, taskDes, awardGroup, getAward, hintGet);
  // These three exist only in some layouts, so every use of them is checked for null first.
  in.FindOptional("taskProgress", taskProgress);
  in.FindOptional("light", light);
  in.FindOptional("miniRedPoint", miniRedPoint);
}

void UITaskPanel::OnCreate() {
  getAward->onClick.Add(Bind(this, &UITaskPanel::GetAward));
  hintGet->onClick.Add(Bind(this, &UITaskPanel::Hint));
}

void UITaskPanel::UpdateUI() {
  UpdateTask();
  UpdateTaskProgress();
  EventSystem::Register(Const::Event_TaskProgressChanage, Bind(this, &UITaskPanel::UpdateTaskProgress));
}

void UITaskPanel::Hide() {
  EventSystem::Cancel(Const::Event_TaskProgressChanage, Bind(this, &UITaskPanel::UpdateTaskProgress));
  lightAnim.Kill();
}

void UITaskPanel::UpdateTask() {
  const task_Info* task = GameTaskDataManager::GetTaskInfo();
  // Leaves the previous text and reward in place when there is no current task.
  if (!task) return Log::Info("task_Info为空");
  awardGroup->SetData(RewardOf(*task));
  awardGroup->SetName(false);
  taskDes->SetText(StringExtension::Format(task->Des, task->Param0));
}

void UITaskPanel::UpdateTaskProgress() {
  const task_Info* task = GameTaskDataManager::GetTaskInfo();
  if (task && taskProgress) {
    // Progress may run past the target, so it is capped for display: 7 of 5 reads as 5/5.
    const int done = std::min(GameTaskDataManager::Data().progress, task->Param0);
    taskProgress->SetText(fmt::format("（{}/{}）", done, task->Param0));
  }
  ShowFinished(IsFinished(task));
}

void UITaskPanel::ShowFinished(bool isFinsh) {
  getAward->SetActive(isFinsh);
  hintGet->SetActive(!isFinsh);
  if (miniRedPoint) miniRedPoint->SetActive(isFinsh);
  if (!light) return;
  light->SetActive(isFinsh);
  if (!isFinsh) return lightAnim.Kill();
  // Progress events keep coming after the task is done; a pulse that already runs is left alone,
  // or each event would throw it back to dark.
  if (lightAnim.IsActive()) return;
  light->SetAlpha(0);
  // From alpha 0 the light takes one second to full and one second back, until the tween is
  // killed.
  lightAnim = Tweens::Fade(light, 1, kPulseSeconds).SetLoops(Tween::kForever, LoopType::Yoyo);
}

void UITaskPanel::GetAward() {
  const task_Info* task = GameTaskDataManager::GetTaskInfo();
  if (IsFinished(task)) {
    // The reward is paid and the type counted from this row before SetNextTask makes another task
    // the current one.
    GameItemManager::AddGameItem(AwardSourceType::Task, RewardOf(*task), true);
    GameTaskDataManager::AddTaskType(static_cast<GameTaskType>(task->Task));
    GameTaskDataManager::SetNextTask();
  }
  UpdateUI();
}

void UITaskPanel::Hint() {
  if (light) return UIManager::ShowAsyn<UIGoldfinger>();
  UIManager::ShowMessage("任务尚未完成！");
}

}  // namespace qingya
