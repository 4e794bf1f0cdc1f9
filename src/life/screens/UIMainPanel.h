#pragma once

#include "framework/Panels.h"

namespace qingya {

/// The home screen: the way into a life, and to everything that the player does between two of them.
class UIMainPanel : public UIBase {
 public:
  /// Behind the curtain, on to the unfinished life or else to the creation of a new one.
  static void EnterGame();
  /// Behind the curtain, back home with nothing of the life left on stage; `opened` runs once it is in view.
  static void LeaveGame(const Action& opened = {});

  void Show() override;
  void Hide() override;
  void Load(LayoutReader& in) override;

  Ref<ButtonExt> start, talent;

 protected:
  void OnCreate() override;

 private:
  static constexpr int kEggTaps = 5;

  void UpdateUser();
  void AddSoul();

  Ref<ButtonExt> system, achievement, sign, knapsack, seting, entrance, complain, douYinDesktop, gift;
  Ref<Button> eggBtn;
  Ref<Image> handIcon;
  Ref<Node> defaultIcon, achievementLock, achievementDot, systemLock, achievementAnim;
  Ref<TextExt> count, name, maxLevel;

  Tween achievementTween;
  float achievementRestY = 0;
  int eggCount = kEggTaps;
};

}  // namespace qingya
