#pragma once

#include <deque>
#include <vector>

#include "framework/Panels.h"

namespace qingya {

class DramaGuideRole;
struct plot_Info;

/// The speech bubble of the opening. It speaks the `plot` lines of a stage in order, each over its speaker
/// and for as long as its voice lasts.
class DramaDialogue : public MonoBase {
 public:
  /// In the order of `DramaRoleName`, from 1.
  void SetSpeakers(std::vector<Ref<DramaGuideRole>> figures) { speakers = std::move(figures); }

  /// The next line of a stage; its first when none is left over. A stage without lines ends at once.
  void ShowNextDialogue(int stage, Action endAction);
  /// All the lines that are left, with `lineEnd` after each.
  void ShowDialogueList(int stage, const Action& endAction, const Action& lineEnd = {});
  /// Ends the line that is being spoken, if any.
  void SkipDialogue();

  void Load(LayoutReader& in) override;

 private:
  void ShowDialogue(const plot_Info& info, float time);
  void HideBubble();
  void DialogueEnd();

  Ref<TextExt> dialogueText;
  Vec2 fullSize;
  std::vector<Ref<DramaGuideRole>> speakers;
  std::deque<const plot_Info*> dialogInfoList;
  Action dialogueEndAction;
  TimerTask dialogueTimerTask, closeTimerTask;
  Tween dialogueTween;
};

}  // namespace qingya
