#pragma once

#include <string>
#include <vector>

#include "framework/Panels.h"
#include "growth/Tribulation.h"

namespace qingya {

class FlashEffectAnim;
class FlashRole;
class OptionItem;
class UIRoleSkillSelect;
class UISucceedPanel;

/// The tribulation between two realms: a short branching story in which every choice calls down a series of
/// lightning strikes. It ends in death, or in a breakthrough and the pick of a main skill. One screen serves
/// one trial.
class UISurviveCatastrophe : public UIBase {
 public:
  /// Starts the current node's thunder series; `num` is its whole damage, a negative number.
  void Thunder(int num);
  void AddProgress(int num);

  void Show() override;
  void Hide() override;
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;

 private:
  static constexpr int kTapsForFreeHeal = 5;

  void ResetStage();
  void UpdateRole();
  void SetStanding(bool isStanding);

  // The story.
  void ShowDrama();
  void ShowDramaGo();
  void OptiongAnim();
  void SelectOption(int index);
  void GetReward(const std::vector<std::string>& reward);

  // The thunder.
  void ThunderStart(int strikeCount, int hitCount);
  void Strike(int index);
  void Evade(int strikesLeft);
  void ThunderEdn();

  // Power and progress.
  void ShowIncreaseHP();
  void IncreaseHPClick();
  void IncreaseHP();
  void BreakClick();
  void HitBattle(int change);
  void UpdateHp();
  void UpdateExp();
  void AddFlutterText(const std::string& text, Color color);

  // The breakthrough.
  void Succeed();
  void Fly();
  void FlyEnd();

  Ref<Node> bg, dialogue, dramaGo, rolePos, flashAnimPos, flutterParent;
  Ref<TextExt> drama, fightingText, progressText;
  Ref<Image> hp, progress;
  std::vector<Ref<OptionItem>> optionGroup;
  Ref<FlashRole> flashRole;
  Ref<FlashEffectAnim> flash;
  Ref<UIRoleSkillSelect> skillSelectPanel;
  Ref<UISucceedPanel> succeedPanel;
  Ref<ButtonExt> increaseBattle, jumpAnim, breakBtn;
  Vec2 fullProgressSize;

  Tribulation trial;
  const dujie_Info* info = nullptr;
  Ref<Node> sitGo;
  Tween textAnim;
  /// The next step of the running series; empty between series.
  TimerTask series;
  std::vector<bool> strikes;
  int damage = 0;
  bool hasVideoHeal = true;
  /// The low-power popup has been shown.
  bool isHint = false;
  int breakCount = kTapsForFreeHeal;
};

}  // namespace qingya
