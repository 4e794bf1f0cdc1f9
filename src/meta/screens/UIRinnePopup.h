#pragma once

#include <vector>

#include "framework/Panels.h"

namespace qingya {

class UIRinneAwardItem;
class UIRinneItem;

/// The rebirth track: awards for the deaths of one week. Three videos open its premium side, and three more
/// start it over early.
class UIRinnePopup : public UIBase {
 public:
  void Show() override;
  void Hide() override;
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;

 private:
  void CreateRows();
  void UpdateTime();
  void UpdateUI();
  void AddVipProgress();
  void AddResetProgress();
  void ResetGift();

  Ref<ButtonExt> ad, close, reset;
  Ref<TextExt> time, adText, rinneCount, resetText;
  Ref<Node> hint, group;
  Ref<UIRinneAwardItem> rinneItem1, rinneItem2;
  std::vector<Ref<UIRinneItem>> awardItem;
  TimerTask task;
};

}  // namespace qingya
