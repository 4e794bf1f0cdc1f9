/*
 * Declares one popup flow and two variants that differ only in the data they hand to the base
 * constructor. A new variant needs just another Offer and its registration in the source file.
 */
#pragma once

#include "data/records/GameItemData.h"
#include "framework/Panels.h"
#include "platform/VideoType.h"

namespace qingya {

class AwardItem;

/// Opens when a payment has failed, and offers some of the missing currency for a video.
class CurrencyOfferPopup : public UIBase {
 public:
  void Show() override;
  void Load(LayoutReader& in) override;

 protected:
  // The subclasses fill this by position, so a change in the order of the fields must be made in
  // their constructors too.
  struct Offer {
    const char* toast;
    GameItemType currency;
    int count;
    VideoType video;
    AwardSourceType source;
  };

  explicit CurrencyOfferPopup(Offer shown) : offer(shown) {}
  void OnCreate() override;

 private:
  // Show and Get both ask here, which keeps the item displayed and the item granted the same in
  // type and count.
  GameItemPtr OfferedItem() const { return MakeGameItem({.type = offer.currency, .count = offer.count}); }
  void Get();

  const Offer offer;
  Ref<ButtonExt> ad, close;
  Ref<AwardItem> awardItem;
};

class UIGetFairyStone : public CurrencyOfferPopup {
 public:
  UIGetFairyStone()
      : CurrencyOfferPopup({"灵石不足！", GameItemType::Currency_FairyStone, 5000,
                            VideoType::store_bluestone_get, AwardSourceType::GetFairyStone}) {}
};

class UIGetSuolPopup : public CurrencyOfferPopup {
 public:
  UIGetSuolPopup()
      : CurrencyOfferPopup({"魂晶不足！", GameItemType::Currency_Atma, 500, VideoType::system_purplestone_get,
                            AwardSourceType::GetSuol}) {}
};

}  // namespace qingya
