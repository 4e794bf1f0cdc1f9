#pragma once

#include "framework/Panels.h"

namespace qingya {

class AwardItem;
struct task_Info;

/// The current task of the life with its progress and its reward. The copy on the life screen has a `light`,
/// which pulses when the task is done, and leads to the system screen while it is not.
class UITaskPanel : public MonoBase {
 public:
  /// Shows the task, and follows its progress until `Hide`.
  void UpdateUI();
  void Hide();
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;

 private:
  void UpdateTask();
  void UpdateTaskProgress();
  void ShowFinished(bool isFinsh);
  void GetAward();
  void Hint();

  Ref<TextExt> taskDes, taskProgress;
  Ref<AwardItem> awardGroup;
  Ref<ButtonExt> getAward, hintGet;
  Ref<Node> light, miniRedPoint;
  Tween lightAnim;
};

}  // namespace qingya
