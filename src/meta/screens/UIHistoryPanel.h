#pragma once

#include "meta/screens/FramedScreen.h"

namespace qingya {

class UIRecordRolePanel;

/// The hub between lives that leads to the achievements, the lovers and the friends.
class UIHistoryPanel : public FramedScreen {
 public:
  void Close() override;
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;

 private:
  Ref<ButtonExt> main, love, friends;
};

/// The directory of lovers or of friends as a screen of the hub.
class UIRolePanel : public FramedScreen {
 public:
  void Init(bool isLove);
  void Close() override { UIManager::ShowAsyn<UIHistoryPanel>(); }
  void Load(LayoutReader& in) override;

 private:
  Ref<UIRecordRolePanel> rolePanel;
};

}  // namespace qingya
