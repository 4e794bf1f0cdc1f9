/*
 * Offers the next talent of two tracks for sale, a daily video reward, and the ways on to the game
 * or the full talent screen. Show binds the two cards, then UpdateItem selects the first locked
 * one and UpdateData sets up the daily button. Unlock buys whatever selectItem points to and moves
 * the selection on.
 */
#include "growth/screens/UITalentPopup.h"

#include "data/records/HistoryData.h"
#include "data/tables/GrowthRows.h"
#include "growth/screens/UITalent.h"
#include "life/GameItemManager.h"
#include "life/screens/AwardItem.h"
#include "life/screens/CurrencyItem.h"
#include "life/screens/TalkingFigure.h"
#include "life/screens/UIMainPanel.h"
#include "platform/SDKManager.h"

namespace qingya {
namespace {

constexpr int kDailyAtma = 1000;
/// How far the daily button's caption makes way for the video mark.
constexpr float kCaptionShift = 24;

}  // namespace

QINGYA_COMPONENT(UITalentPopup);

void UITalentPopup::Load(LayoutReader& in) {
  UIBase::Load(in);
  QINGYA_FIND(in, close, unLock, start, life, get, dayGetText, dayAdIcon, unlockEffect, getBreak, getText);
  QINGYA_FIND(in, award, atmaPrice, itemGroup);
}

void UITalentPopup::OnCreate() {
  close->onClick.Add(Bind(this, &UITalentPopup::Hide));
  unLock->onClick.Add(Bind(this, &UITalentPopup::Unlock));
  start->onClick.Add(UIMainPanel::EnterGame);
  life->onClick.Add(Bind(this, &UITalentPopup::GoLife));
  get->onClick.Add(Bind(this, &UITalentPopup::Get));
  // With this action set, a tap on a locked card selects it for purchase instead of showing the
  // card's own message.
  for (const Ref<UITalentItem>& card : itemGroup) card->SetClickAction(Bind(this, &UITalentPopup::Select));
  award->SetData(GameItemManager::Atma(kDailyAtma));
}

void UITalentPopup::Show() {
  UIBase::Show();
  GetNode().GetComponent<TalkingFigure>()->Play();
  unlockEffect->SetActive(false);
  itemGroup.at(0)->SetData(GetUnlockInfo(TalentType::Battle));
  itemGroup.at(1)->SetData(GetUnlockInfo(TalentType::Rinne));
  // Runs after both cards have their data, because the search asks each card whether it is locked.
  UpdateItem();
  UpdateData();
}

void UITalentPopup::Select(UITalentItem& card) {
  if (selectItem) selectItem->UnSelect();
  selectItem = card;
  card.Select();
  atmaPrice->SetNum(card.Info()->Money);
}

void UITalentPopup::UpdateItem() {
  const auto forSale = std::ranges::find_if(itemGroup, [](const auto& card) { return card->IsLocked(); });
  // Bought cards and cards hidden for lack of a talent both count as not locked, so either kind
  // can lead to this state.
  const bool isSoldOut = forSale == itemGroup.end();
  unLock->SetInteractable(!isSoldOut);
  atmaPrice->SetActive(!isSoldOut);
  if (!isSoldOut) Select(**forSale);
}

void UITalentPopup::UpdateData() {
  // One flag drives the whole button: when due it can be pressed and its caption moves 24 units
  // beside the video mark; otherwise the caption returns to 0 and the button is disabled.
  const bool isDue = TimeUtil::IsPassDay(HistoryDataManager::Data().lastSoulDay);
  getText->SetText(isDue ? "每日魂晶" : "明日刷新");
  getBreak->SetActive(!isDue);
  get->SetInteractable(isDue);
  dayAdIcon->SetActive(isDue);
  dayGetText->SetX(isDue ? kCaptionShift : 0);
}

void UITalentPopup::Unlock() {
  if (!selectItem || !UITalentItem::Buy(*selectItem->Info(), "gxhd")) return;
  // Switched off, moved to the bought card's height and switched on again, so the effect starts
  // anew at the right card.
  unlockEffect->SetActive(false);
  unlockEffect->SetY(selectItem->GetNode().Position().y);
  unlockEffect->SetActive(true);
  selectItem->UpdateUI();
  selectItem->UnSelect();
  // Cleared so that, with nothing left to sell, Unlock has no card to buy. The bought card keeps
  // its talent until Show binds the track's next one.
  selectItem = nullptr;
  UpdateItem();
}

void UITalentPopup::Get() {
  SDKManager::ShowVideo(VideoType::purplestone_daily, Bind(this, [this] {
                          GameItemManager::AddGameItem(AwardSourceType::DailySoulStone,
                                                       GameItemManager::Atma(kDailyAtma), true);
                          // The day is saved before UpdateData reads it, which is what disables
                          // the button after a claim.
                          HistoryDataManager::SaveGetSoulDay();
                          UpdateData();
                        }));
}

void UITalentPopup::GoLife() {
  Hide();
  UIManager::ShowAsyn<UITalent>();
}

}  // namespace qingya
