/*
 * Stocks the realm shop's slots from a random draw and prices each ware by its own multiple.
 * DrawWares gives a slot its multiple before the ware is handed back, and SetPrice applies it when
 * the slot is next filled.
 */
#include "realm/screens/UIExperienceDramaShop.h"

#include <algorithm>

#include "framework/FloatExtension.h"
#include "life/screens/UIEquipInfoPopup.h"
#include "realm/RealmDraws.h"
#include "realm/screens/RealmIcons.h"
#include "realm/screens/UIExperienceProgress.h"
#include "realm/screens/UIExperienceSkillPopup.h"

namespace qingya {

QINGYA_COMPONENT(ExperienceShopItem);
QINGYA_COMPONENT(UIExperienceDramaShop);

void ExperienceShopItem::Load(LayoutReader& in) {
  ShopItem::Load(in);
  QINGYA_FIND(in, typeIcon);
}

void ExperienceShopItem::SetData(GameItemPtr data) {
  // Cleared first, because a slot is reused and the ware before may have left its badge on.
  typeIcon->SetActive(false);
  ShopItem::SetData(std::move(data));
}

void ExperienceShopItem::SetPrice(int listPrice) {
  ShopItem::SetPrice(listPrice);
  // Scales the price the base has just set: 100 with a multiple of 0.5 is charged as 50, and a
  // negative result becomes 0.
  price = std::max(0, FloatExtension::ToInt32(multiple * price));
  fairyPrice->SetNum(price);
}

void ExperienceShopItem::Benediction() {
  const auto& bless = info->blessData;
  typeIcon->SetActive(bless.has_value());
  if (bless) Loader().SetImageIcon(typeIcon, FactionIcon(bless->type));
}

void ExperienceShopItem::ShowInfo() {
  UIManager::ShowAsynPopUp<UIEquipInfoPopup>([item = info, cost = price](UIEquipInfoPopup& card) {
    card.InitShop(item, PriceType::Fairy, cost);
    card.SetCloseAction(UIExperienceSkillPopup::RandomSkill);
  });
}

void UIExperienceDramaShop::Load(LayoutReader& in) {
  MerchantStall::Load(in);
  QINGYA_FIND(in, progress);
  in.Find("itemGroup", slots);
}

void UIExperienceDramaShop::Show() {
  MerchantStall::Show();
  BeginVisit();
  progress->UpdateProgress();
}

GameItemList UIExperienceDramaShop::DrawWares() {
  GameItemList items;
  for (const RealmWare& ware : RandomRealmWares()) {
    // Wares beyond the number of slots are dropped.
    if (items.size() == slots.size()) break;
    slots[items.size()]->SetPriceMultiple(ware.multiple);
    items.push_back(ware.item);
  }
  return items;
}

}  // namespace qingya
