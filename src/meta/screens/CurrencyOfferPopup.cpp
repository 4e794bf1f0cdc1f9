/*
 * Fills the popup from the `offer` its subclass passed in. The `ad` button plays the offer's video
 * with Get as the callback, and Get grants the item before it hides the popup.
 */
#include "meta/screens/CurrencyOfferPopup.h"

#include "life/GameItemManager.h"
#include "life/screens/AwardItem.h"
#include "platform/SDKManager.h"

namespace qingya {

QINGYA_COMPONENT(UIGetFairyStone);
QINGYA_COMPONENT(UIGetSuolPopup);

void CurrencyOfferPopup::Load(LayoutReader& in) {
  UIBase::Load(in);
  QINGYA_FIND(in, ad, close, awardItem);
}

void CurrencyOfferPopup::OnCreate() {
  close->onClick.Add(Bind(this, &CurrencyOfferPopup::Hide));
  ad->onClick.Add(
      Bind(this, [this] { SDKManager::ShowVideo(offer.video, Bind(this, &CurrencyOfferPopup::Get)); }));
}

void CurrencyOfferPopup::Show() {
  UIBase::Show();
  UIManager::ShowMessage(offer.toast);
  awardItem->SetData(OfferedItem());
}

void CurrencyOfferPopup::Get() {
  // The source travels with the grant, so each subclass's awards carry its own.
  GameItemManager::AddGameItem(offer.source, OfferedItem(), true);
  Hide();
}

}  // namespace qingya
