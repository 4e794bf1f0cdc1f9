/*
 * Shows one talent track as a list of cards, with three turning tabs to change track and a button
 * that buys the next talent. A tab change sets selectType, turns the tabs and slides the list out;
 * UpdateItem refills it out of sight before it slides back. UpdateItem also picks unlockInfo,
 * which the highlight, the price and Unlock share, so it must run again after every purchase.
 */
#include "growth/screens/UITalent.h"

#include <algorithm>

#include "data/records/HistoryData.h"
#include "data/tables/GrowthRows.h"
#include "data/tables/StaticData.h"
#include "engine/ui/ScrollView.h"
#include "growth/screens/UITalentToggle.h"
#include "life/screens/CurrencyItem.h"
#include "life/screens/UIMainPanel.h"
#include "life/screens/UISwitch.h"
#include "platform/SDKManager.h"

namespace qingya {
namespace {

constexpr float kSlideDistance = 750;
constexpr float kSlideSeconds = 0.15f;

}  // namespace

QINGYA_COMPONENT(UITalent);

void UITalent::Load(LayoutReader& in) {
  UIBase::Load(in);
  QINGYA_FIND(in, unLock, close, close2, level, toggleGroup, unlockCount, itemView, effect, atmaPrice);
}

void UITalent::OnCreate() {
  unLock->onClick.Add(Bind(this, &UITalent::Unlock));
  close->onClick.Add(Bind(this, &UITalent::Close));
  close2->onClick.Add(Bind(this, &UITalent::Close));
  for (int i = 0; i < UITalentToggle::kPlaces; ++i) {
    // The layout's own positions are kept before any tab moves; index 0 is the left place, and
    // Move is later given one of these points.
    posList.push_back(toggleGroup.at(i)->GetNode().Position());
    toggleGroup[i]->Init(i, Bind(this, &UITalent::ChangedToggle));
  }
  SDKManager::TrackOnce("guide", "enter_fate");
}

void UITalent::Show() {
  UIBase::Show();
  // With no cards loaded yet there is nothing to slide out, so the list is filled in place.
  Cards().empty() ? UpdateItem() : SlideCards(1);
  // A best level below 1 is treated as 1 for the icon lookup.
  const int bestRealm = std::max(HistoryDataManager::Data().maxRoleLevel, 1);
  if (const auto* realm = StaticData::GetInfo<LevelInfo_Info>(bestRealm))
    Loader().SetImageIcon(level, realm->ICON2);
}

void UITalent::ChangedToggle(int track) {
  if (isAnim || track == static_cast<int>(selectType)) {
    // A tab that stayed on would take no further tap.
    return toggleGroup[static_cast<int>(selectType)]->toggle->SetOnWithoutNotify(true);
  }
  selectType = static_cast<TalentType>(track);
  toggleGroup[track]->GetNode().SetAsLastSibling();
  // A tap on the right tab (place 2) gives 1 - 2 = -1: it moves to the centre, the centre tab goes
  // left and the left one wraps round to the right.
  const int direction = UITalentToggle::kCentre - toggleGroup[track]->Place();
  for (const Ref<UITalentToggle>& tab : toggleGroup) {
    tab->Turn(direction);
    tab->Move(posList[tab->Place()]);
  }
  SlideCards(direction);
}

void UITalent::SlideCards(int direction) {
  isAnim = true;
  Tweens::Kill(itemView);
  Tweens::MoveX(itemView, direction * kSlideDistance, kSlideSeconds).OnComplete([this, direction] {
    // For direction 1 the list leaves to 750, jumps to -750 and comes back to 0, so old and new
    // cards travel the same way. isAnim blocks the tabs for both halves.
    itemView->GetNode().SetX(-direction * kSlideDistance);
    itemView->SetVerticalPosition(1);
    UpdateItem();
    Tweens::MoveX(itemView, 0, kSlideSeconds).OnComplete([this] { isAnim = false; });
  });
}

void UITalent::UpdateItem() {
  const auto track = Talents::Track(selectType);
  // Must be set before the list is shown, because the card callback compares against it.
  unlockInfo = Talents::NextToBuy(selectType);
  itemList.Show(itemView->Content(), track, [this](UITalentItem& card, const m_fate_Info* talent) {
    card.SetData(talent);
    if (talent != unlockInfo) return;
    card.Select();
    itemView->Reveal(card.GetNode());
  });

  const auto bought = std::ranges::count_if(track, [](auto* talent) { return Talents::IsBought(*talent); });
  unlockCount->SetText(fmt::format("{}/{}", bought, track.size()));
  unLock->SetActive(unlockInfo != nullptr);
  atmaPrice->SetActive(unlockInfo != nullptr);
  if (unlockInfo) atmaPrice->SetNum(unlockInfo->Money);
}

void UITalent::Unlock() {
  if (!unlockInfo || !UITalentItem::Buy(*unlockInfo, "column")) return;
  // Off first, so that a quick second purchase plays it anew.
  effect->SetActive(false);
  effect->SetActive(true);
  UpdateItem();
}

void UITalent::Close() { UISwitch::ChangeTo<UIMainPanel>(); }

}  // namespace qingya
