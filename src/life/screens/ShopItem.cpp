#include "life/screens/ShopItem.h"

#include <algorithm>

#include "data/records/FateData.h"
#include "data/records/PropData.h"
#include "framework/FloatExtension.h"
#include "life/screens/UIEquipInfoPopup.h"

namespace qingya {

QINGYA_COMPONENT(ShopItem);

void ShopItem::Load(LayoutReader& in) {
  AwardItem::Load(in);
  QINGYA_FIND(in, fairyPrice);
}

void ShopItem::ShowInfo() {
  UIManager::ShowAsynPopUp<UIEquipInfoPopup>(
      [item = info, cost = price](UIEquipInfoPopup& popup) { popup.InitShop(item, PriceType::Fairy, cost); });
}

void ShopItem::SetPrice(int listPrice) {
  const float discount = PropDataManager::GetPropEffect(PropEffectType::ShopDiscount).effectValue2;
  // Fates and discounts may add up past the whole price, and a sheet may hold any number: buying never pays.
  price = std::max(0, FloatExtension::ToInt32(
                          (1 + FateDataManager::GetValue(FateEffectType::ShopPrice) - discount) * listPrice));
  fairyPrice->SetNum(listPrice);
}

}  // namespace qingya
