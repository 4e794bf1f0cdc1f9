#pragma once

#include <vector>

#include "data/records/GameItemData.h"
#include "framework/Panels.h"
#include "platform/VideoType.h"

namespace qingya {

class ShopItem;

/// What the merchants' popups share: a stall that drops into view, wares that a video redraws up to three
/// times a visit, and a video for fairy stones.
class MerchantStall : public UIBase {
 public:
  void Load(LayoutReader& in) override;

 protected:
  MerchantStall(VideoType forRefresh, VideoType forFairyStone)
      : refreshVideo(forRefresh), fairyStoneVideo(forFairyStone) {}

  /// Lays out the first offer, with all refreshes still to be had.
  void BeginVisit();
  /// A new offer, in slot order.
  virtual GameItemList DrawWares() = 0;

  void OnCreate() override;
  void ShowAnim() override;

  Ref<Image> title, frame, role;
  std::vector<Ref<ShopItem>> itemGroup;

 private:
  void RandShop();
  void RefreshItem();
  void AddFairyStone();

  VideoType refreshVideo;
  VideoType fairyStoneVideo;
  Ref<ButtonExt> close, close2, addFairyStone, refresh;
  Ref<TextExt> randomCountText;
  Ref<Node> qualityProbability;
  /// Refreshes used on this visit.
  int randomCount = 0;
  Tween entrance;
};

}  // namespace qingya
