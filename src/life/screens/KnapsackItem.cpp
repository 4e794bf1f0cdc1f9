/*
 * Extends the item slot with a worn mark and a button that trades a video for one more knapsack
 * place; a tap on the item opens the popup with flags of its own.
 */
#include "life/screens/KnapsackItem.h"

#include "data/records/GameData.h"
#include "life/screens/UIEquipInfoPopup.h"
#include "platform/SDKManager.h"

namespace qingya {

QINGYA_COMPONENT(KnapsackItem);

void KnapsackItem::Load(LayoutReader& in) {
  AwardItem::Load(in);
  QINGYA_FIND(in, ad, putOn);
}

void KnapsackItem::OnCreate() {
  AwardItem::OnCreate();
  ad->onClick.Add(
      [] { SDKManager::ShowVideo(VideoType::bags_unlock, [] { GameDataManager::AddKnapsackCount(1); }); });
}

void KnapsackItem::SetData(GameItemPtr data) {
  // Has to read `data` before the move below, which leaves it empty.
  putOn->SetActive(data && data->IsWorn());
  AwardItem::SetData(std::move(data));
}

void KnapsackItem::ShowInfo() {
  const bool isBetweenLives = !GameDataManager::Data().IsLifeInProgress();
  UIEquipInfoPopup::View(info, isBetweenLives, true);
}

}  // namespace qingya
