/*
 * Shows a fixed reward and lets the player claim it. The base class runs the flow and asks its
 * subclasses whether the reward is earned or claimed, which they answer from DouYinDataManager.
 * Get grants first, then marks the claim, then hides.
 */
#include "meta/screens/PlatformRewardPopup.h"

#include "data/records/AccountRecords.h"
#include "data/tables/ItemRows.h"
#include "data/tables/StaticData.h"
#include "life/GameItemManager.h"
#include "life/OneTimeReward.h"
#include "life/screens/AwardItem.h"

namespace qingya {
namespace {

constexpr int kRewardSoul = 500;
constexpr int kRewardProp = 1;

GameItemList Award() {
  GameItemList award{GameItemManager::Atma(kRewardSoul)};
  // Without the table row the award is the soul crystals alone.
  if (const auto* prop = StaticData::GetInfo<prop_Info>(kRewardProp)) {
    award.push_back(GameItemManager::ToGameItemData(*prop));
  }
  return award;
}

}  // namespace

QINGYA_COMPONENT(UISidebarPopup);
QINGYA_COMPONENT(UIDesktopPopup);

void PlatformRewardPopup::Load(LayoutReader& in) {
  UIBase::Load(in);
  QINGYA_FIND(in, go, get, close, awardItems);
}

void PlatformRewardPopup::OnCreate() {
  get->onClick.Add(Bind(this, &PlatformRewardPopup::Get));
  close->onClick.Add(Bind(this, &PlatformRewardPopup::Hide));
}

void PlatformRewardPopup::Show() {
  UIBase::Show();
  UpdateBtn();
  const GameItemList award = Award();
  // Walks the slots, not the award: with 3 slots and 2 items the third slot is given null.
  for (std::size_t i = 0; i < awardItems.size(); ++i)
    awardItems[i]->SetData(i < award.size() ? award[i] : nullptr);
}

void PlatformRewardPopup::UpdateBtn() {
  go->SetActive(!IsEarned());
  // Once the reward is earned and claimed, both `go` and `get` are hidden.
  get->SetActive(IsEarned() && !IsClaimed());
}

void PlatformRewardPopup::Get() {
  // A refused grant leaves the reward unmarked and the popup open.
  if (!OneTimeReward::Grant(AwardSourceType::SidebarBar, Award())) return;
  MarkClaimed();
  Hide();
}

bool UISidebarPopup::IsEarned() const { return DouYinDataManager::Data().isSideBar; }
bool UISidebarPopup::IsClaimed() const { return DouYinDataManager::Data().isSideBarGet; }
void UISidebarPopup::MarkClaimed() { DouYinDataManager::GetSideBarAward(); }

void UISidebarPopup::AddEventListners() {
  // The side bar state can change while the popup is open, and the buttons must then follow it.
  EventSystem::Register(Const::Event_SidebarChange, Bind(this, &UISidebarPopup::UpdateBtn));
}

void UISidebarPopup::RemoveEventListners() {
  // Has to name the same event and method as the registration above.
  EventSystem::Cancel(Const::Event_SidebarChange, Bind(this, &UISidebarPopup::UpdateBtn));
}

bool UIDesktopPopup::IsEarned() const { return DouYinDataManager::Data().isAddDesktop; }
bool UIDesktopPopup::IsClaimed() const { return DouYinDataManager::Data().isGetDesktop; }
void UIDesktopPopup::MarkClaimed() { DouYinDataManager::GetDesktopAward(); }

}  // namespace qingya
