#pragma once

#include <string>

#include "data/tables/TextBoxInfo.h"
#include "framework/Panels.h"

namespace qingya {

class BlindBoxView;
class StoryLog;
class UIGamePropertyPanel;
class UITaskPanel;

/// The screen of a life. It runs the continue loop and opens the other screens; the story log, the seated
/// character, the blind box and the battle bar are parts of their own.
class UIGame : public UIBase {
 public:
  /// Carries out what the last tap announced, or else whatever is due, or else the story's next box.
  void ContinueClick();
  /// Holds the story back, or lets it go on. A choice that waits holds it in any case.
  void SetCanContinue(bool canContinue) { isCanContinue = canContinue; }

  // Each adds a box to the log in a later frame.
  void CreateDramaItem(const TextBoxInfo& info);
  /// A picture; a zero size means its own.
  void CreateDramaItem(const std::string& icon, Vec2 size, DramaType kind);
  /// A text with at most one option.
  void CreateDramaItem(const std::string& des, const std::string& option, Action clickAction, DramaType kind);
  /// Empties the log and drops the year plan.
  void CleanAllTextBoxItemList();

  void OpenBox();
  /// An empty name lets the battle draw its enemy.
  void OpenBattle(const std::string& targetEnemy);

  void Show() override;
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void AddEventListners() override;
  void RemoveEventListners() override;

 private:
  static constexpr int kTapsForLuck = 5;

  void ShowNextBox();
  void ShopHint();
  void ThroughHint();
  void BattleHint();
  void ClickLuck();

  void UpdateRole();
  void UpdateExperienceBtn();
  void UpdateContinueBtn();

  Ref<StoryLog> scroll;
  Ref<BlindBoxView> blindBox;
  Ref<UIGamePropertyPanel> gameProperty;
  Ref<UITaskPanel> taskPanel;
  Ref<ButtonExt> continueBtn, knapsackBtn, systemBtn, propertyBtn, propertyClick, emotionBtn;
  Ref<ButtonExt> quit, sign, entrance, experience, lifeBtn;

  /// The merchant or the battle that the last tap announced.
  Action nextClick;
  bool isCanContinue = true;
  bool isShow = false;
  int luckCount = kTapsForLuck;
};

}  // namespace qingya
