/*
 * Either slot shows its item's card with the same two flags. The shop slot uses the static
 * shortcut, while the backpack slot opens the popup itself to get hold of it and attach the
 * discard action.
 */
#include "meta/screens/UISystemShopItem.h"

#include "data/records/ShopRecords.h"
#include "life/GameItemManager.h"
#include "life/screens/UIEquipInfoPopup.h"

namespace qingya {

QINGYA_COMPONENT(UISystemShopItem);
QINGYA_COMPONENT(SystemKnapsackItem);

void UISystemShopItem::Load(LayoutReader& in) {
  AwardItem::Load(in);
  QINGYA_FIND(in, select);
}

void UISystemShopItem::ShowInfo() { UIEquipInfoPopup::View(info, true, false); }

void UISystemShopItem::SetBG(int quality) {
  Loader().SetImageIcon(bg, GameItemManager::GetSystemShopQualityBGImage(quality));
}

void SystemKnapsackItem::ShowInfo() {
  UIManager::ShowAsynPopUp<UIEquipInfoPopup>(Bind(this, [this](UIEquipInfoPopup& popup) {
    popup.Init(info, true, false);
    // Discarding reads `info` when the player confirms it, through this slot.
    popup.ShowDiscard(Bind(this, &SystemKnapsackItem::Discard));
  }));
}

void SystemKnapsackItem::Discard() { SystemShopDataManager::DiscardGameItem(info); }

}  // namespace qingya
