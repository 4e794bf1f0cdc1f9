/*
 * Shows one step of the rebirth track and pays its awards. SetData() stores the rebirths that the
 * step needs and fills the three slots, after which UpdateAward() derives locks, marks and the
 * button from the shared track records. A claim pays what Unclaimed() lists, writes the records
 * and redraws, so SetData() has to come before the rest.
 */
#include "meta/screens/UIRinneItem.h"

#include "data/records/RewardRecords.h"
#include "data/tables/MetaRows.h"
#include "life/OneTimeReward.h"
#include "platform/SDKManager.h"

namespace qingya {

QINGYA_COMPONENT(UIRinneAwardItem);
QINGYA_COMPONENT(UIRinneItem);

void UIRinneAwardItem::Load(LayoutReader& in) {
  AwardItem::Load(in);
  QINGYA_FIND(in, lockImage, label, black);
}

void UIRinneAwardItem::UpdateUI(bool isLock, bool isAlready) {
  black->SetActive(isLock || isAlready);
  label->SetActive(isAlready);
  lockImage->SetActive(isLock);
}

GameItemList UIRinneItem::AwardsOf(const gift_Info& step) {
  // Callers count on this order: index 0 is the free award, 1 and 2 are the premium pair.
  return {OneTimeReward::FromCells(step.GetType, step.SignID, step.GetCount),
          OneTimeReward::FromCells(step.GetType2, step.SignID2, step.GetCount2),
          OneTimeReward::FromCells(step.GetType3, step.SignID3, step.GetCount3)};
}

void UIRinneItem::Load(LayoutReader& in) {
  QINGYA_FIND(in, RinneAwardItem1, RinneAwardItem2, RinneAwardItem3, UIRinneItem_Btn, rinneCount, blackBg);
}

void UIRinneItem::OnCreate() { UIRinneItem_Btn->onClick.Add(Bind(this, &UIRinneItem::Get)); }

void UIRinneItem::SetData(const gift_Info& step) {
  rinne = step.ID;
  rinneCount->SetText(rinne);
  const GameItemList awards = AwardsOf(step);
  RinneAwardItem1->SetData(awards[0]);
  RinneAwardItem2->SetData(awards[1]);
  RinneAwardItem3->SetData(awards[2]);
  UpdateAward();
}

void UIRinneItem::UpdateAward() {
  const bool isPairClaimed = RinneDataManager::GetVipAward(rinne);
  // A pair already claimed shows its mark and no lock, even while the premium side is closed.
  const bool isPairLocked = !isPairClaimed && !RinneDataManager::IsVip();
  RinneAwardItem1->UpdateUI(false, RinneDataManager::GetAward(rinne));
  RinneAwardItem2->UpdateUI(isPairLocked, isPairClaimed);
  RinneAwardItem3->UpdateUI(isPairLocked, isPairClaimed);
  blackBg->SetActive(!IsReached());
  UIRinneItem_Btn->SetInteractable(IsReached() && !Unclaimed().empty());
}

bool UIRinneItem::IsReached() const { return RinneDataManager::Data().playCount >= rinne; }

GameItemList UIRinneItem::Unclaimed() const {
  GameItemList awards;
  if (!RinneDataManager::GetAward(rinne)) awards.push_back(RinneAwardItem1->Info());
  // A free award claimed early does not finish the step: once the premium side opens, this lists
  // the pair alone and the button can be pressed again.
  if (RinneDataManager::IsVip() && !RinneDataManager::GetVipAward(rinne)) {
    awards.insert(awards.end(), {RinneAwardItem2->Info(), RinneAwardItem3->Info()});
  }
  return awards;
}

void UIRinneItem::Get() {
  if (!OneTimeReward::Grant(AwardSourceType::Gift, Unclaimed())) return;
  // Recorded only after a successful grant, so that a refused one can be tried again.
  RinneDataManager::SetAward(rinne, RinneDataManager::IsVip());
  UpdateAward();
  SDKManager::TrackEvent("iaa", fmt::format("turn_awards_get_{}", rinne));
}

}  // namespace qingya
