#pragma once

#include <string>

#include "framework/Panels.h"

namespace qingya {

/// The loading and login screen: the title, a progress bar, and the start button that takes the bar's place.
class UILoad : public UIBase {
 public:
  /// How many steps make a full bar.
  void SetTargetLength(int length, bool isReset);
  void AddTargetProgress(float num);
  void SetTargetProgress(float percent);
  void SetState(const std::string& state) { hint->SetText(state); }

  /// Shows the start button, which runs `loginAction`, or tries the last login again when that is empty.
  void ShowLogin(Action loginAction = {});
  bool IsWaitingForStart() const { return !slider->IsActive(); }
  void StartGame();

  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void DrawBar();

  Ref<Node> fill, slider, title;
  Ref<ButtonExt> start;
  Ref<TextExt> progressText, hint, versions;

  float targetValue = 0;
  float tempValue = 0;
  int targetLength = 1;
  float progress = 0;
  Action login;
  Tween startAnim;
};

/// What `UIManager` shows while a panel loads. It dims the screen only if the load drags on.
class UILoadTips : public UIBase {
 public:
  void Show() override;
  void Load(LayoutReader& in) override {
    UIBase::Load(in);
    QINGYA_FIND(in, bg);
  }

 protected:
  void OnUpdate() override;

 private:
  Ref<Node> bg;
  float time = 0;
};

}  // namespace qingya
