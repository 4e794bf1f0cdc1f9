/*
 * Lays the current offers out in a fixed set of slots and sells them through an info popup. The
 * popup's buy action is Sold, which removes the offer and has the parent panel redraw. A
 * successful reroll redraws too, while a refused one opens the soul crystal offer.
 */
#include "meta/screens/UIGoldfingerShopPanel.h"

#include <algorithm>

#include "data/records/ShopRecords.h"
#include "life/screens/UIEquipInfoPopup.h"
#include "meta/Goldfinger.h"
#include "meta/screens/CurrencyOfferPopup.h"

namespace qingya {
namespace {

constexpr float kFloatHeight = 15;
constexpr float kFloatSeconds = 2;

}  // namespace

QINGYA_COMPONENT(GoldFingerShopItem);
QINGYA_COMPONENT(UIGoldfingerShopPanel);

void GoldFingerShopItem::OnEnable() {
  // The float moves between the starting height and 15, so an item enabled again must start from
  // zero.
  bg->GetNode().SetPosition({});
  anim = Tweens::MoveY(bg, kFloatHeight, kFloatSeconds)
             .SetEase(Ease::Linear)
             .SetLoops(Tween::kForever, LoopType::Yoyo);
}

void GoldFingerShopItem::SetSoulPrice(int soulPrice) {
  // A negative price counts as 0, both on the label and in the popup.
  price = std::max(0, soulPrice);
  fairyPrice->SetNum(price);
}

void GoldFingerShopItem::ShowInfo() {
  UIManager::ShowAsynPopUp<UIEquipInfoPopup>(Bind(this, [this](UIEquipInfoPopup& popup) {
    popup.InitShop(info, PriceType::Soul, price);
    // Keeps its own pointer to the offer, since `info` may hold another by the time the player
    // buys.
    popup.SetBuyAction(Bind(this, [this, offer = info] { Sold(offer); }));
  }));
}

void GoldFingerShopItem::Sold(const GameItemPtr& offer) {
  GoldFingerDataManager::RemoveShopItem(offer);
  GetNode().GetComponentInParent<UIGoldfingerShopPanel>()->UpdateUI();
}

void UIGoldfingerShopPanel::Load(LayoutReader& in) { QINGYA_FIND(in, ad, rerollPrice, shop_itemList); }

void UIGoldfingerShopPanel::OnCreate() {
  ad->onClick.Add(Bind(this, &UIGoldfingerShopPanel::PlayAd));
  rerollPrice->SetNum(Goldfinger::kRerollPrice);
}

void UIGoldfingerShopPanel::UpdateUI() {
  GameItemList offers = Goldfinger::Offers();
  // Pads with null or cuts to fit: with 4 slots, 3 offers leave the last slot hidden, and of 6
  // offers the last two are dropped.
  offers.resize(shop_itemList.size());
  for (std::size_t i = 0; i < offers.size(); ++i) {
    shop_itemList[i]->SetActive(offers[i] != nullptr);
    if (offers[i]) shop_itemList[i]->SetData(offers[i]);
  }
}

void UIGoldfingerShopPanel::PlayAd() {
  if (!Goldfinger::Reroll()) return UIManager::ShowAsynPopUp<UIGetSuolPopup>();
  UpdateUI();
}

}  // namespace qingya
