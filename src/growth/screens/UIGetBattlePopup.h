#pragma once

#include "framework/Panels.h"

namespace qingya {

/// Points out the video heal when a tribulation has cost half of the battle power.
class UIGetBattlePopup : public UIBase {
 public:
  void Init(Action onGet) { click = std::move(onGet); }
  void Hide() override;
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;

 private:
  void Get();

  Ref<ButtonExt> ad, close;
  Action click;
};

}  // namespace qingya
