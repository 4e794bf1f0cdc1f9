#pragma once

#include "data/records/GameItemData.h"
#include "framework/Panels.h"
#include "framework/WidgetList.h"

namespace qingya {

class AwardItem;

/// Shows what the player has just gained, after a second's fanfare. It grants nothing itself.
class UIAwardPopup : public UIBase {
 public:
  /// Opens the popup with these items.
  static void Present(const GameItemList& awardList);

  void Init(const GameItemList& awardList);
  void Init(const GameItemPtr& itemData) { Init(GameItemList{itemData}); }
  void Show() override;
  void Hide() override;
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;

 private:
  void SetRevealed(bool isRevealed);

  Ref<ButtonExt> bg;
  Ref<Node> hint, awardItemGroup, rays;
  WidgetList<AwardItem> itemList{*this, "AwardItem"};
  TimerTask reveal;
};

}  // namespace qingya
