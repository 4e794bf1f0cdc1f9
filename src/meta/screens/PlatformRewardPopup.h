#pragma once

#include <vector>

#include "data/records/GameItemData.h"
#include "framework/Panels.h"

namespace qingya {

class AwardItem;

/// A one-time reward for something done on a mini-game platform, which alone can report that it was done.
class PlatformRewardPopup : public UIBase {
 public:
  void Show() override;
  void Load(LayoutReader& in) override;

 protected:
  virtual bool IsEarned() const = 0;
  virtual bool IsClaimed() const = 0;
  virtual void MarkClaimed() = 0;

  void OnCreate() override;
  void UpdateBtn();

 private:
  void Get();

  Ref<ButtonExt> go, get, close;
  std::vector<Ref<AwardItem>> awardItems;
};

/// For starting the game from the platform's side bar.
class UISidebarPopup : public PlatformRewardPopup {
 protected:
  bool IsEarned() const override;
  bool IsClaimed() const override;
  void MarkClaimed() override;
  void AddEventListners() override;
  void RemoveEventListners() override;
};

/// For adding the game to the desktop.
class UIDesktopPopup : public PlatformRewardPopup {
 protected:
  bool IsEarned() const override;
  bool IsClaimed() const override;
  void MarkClaimed() override;
};

}  // namespace qingya
