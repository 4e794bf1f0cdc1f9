/*
 * Lists the achievements one level at a time and pays their rewards. A tab sets the level and
 * refills the list, and each row draws its state from the claim records. A row's own button claims
 * that achievement and redraws the row alone; the screen's button claims across the levels and
 * refills the list.
 */
#include "meta/screens/UIHistoryTaskPanel.h"

#include "data/records/RewardRecords.h"
#include "data/tables/MetaRows.h"
#include "engine/ui/ScrollView.h"
#include "framework/StringExtension.h"
#include "life/screens/CurrencyItem.h"
#include "meta/Achievements.h"
#include "meta/screens/SwellingTabs.h"
#include "meta/screens/UIHistoryPanel.h"

namespace qingya {

QINGYA_COMPONENT(HistoryTaskItem);
QINGYA_COMPONENT(UIHistoryTaskPanel);

void HistoryTaskItem::Load(LayoutReader& in) {
  QINGYA_FIND(in, name, des, unfinishedText, atma, get, unfinished);
}

void HistoryTaskItem::OnCreate() { get->onClick.Add(Bind(this, &HistoryTaskItem::Get)); }

void HistoryTaskItem::SetData(const m_achieve_Info* row) {
  info = row;
  name->SetText(info->Name);
  des->SetText(StringExtension::Format(info->Des, info->Param0, info->Param1, info->Param2));
  atma->SetNum(info->Number);
  UpdateUI();
}

void HistoryTaskItem::UpdateUI() {
  const bool isClaimed = HistoryTaskDataManager::IsGet(info->ID);
  const bool isClaimable = Achievements::IsClaimable(*info);
  get->SetActive(isClaimable);
  // One node serves both the claimed and the unfinished state, so it shows whenever nothing can be
  // claimed, and its text tells the two apart.
  unfinished->SetActive(!isClaimable);
  unfinishedText->SetText(isClaimed ? "已领取" : "未完成");
  atma->SetActive(!isClaimed);
}

void HistoryTaskItem::Get() {
  Achievements::Claim(*info);
  UpdateUI();
}

void UIHistoryTaskPanel::Load(LayoutReader& in) {
  FramedScreen::Load(in);
  QINGYA_FIND(in, itemGroup, get, toggleArray);
}

void UIHistoryTaskPanel::OnCreate() {
  FramedScreen::OnCreate();
  get->onClick.Add(Bind(this, &UIHistoryTaskPanel::Get));
  for (int i = 0; i < std::ssize(toggleArray); ++i) {
    toggleArray[i]->InitIndex(i, Bind(this, &UIHistoryTaskPanel::OnToggleChange));
  }
}

void UIHistoryTaskPanel::Close() { UIManager::ShowAsyn<UIHistoryPanel>(); }

void UIHistoryTaskPanel::UpdateUI() {
  taskList.Show(itemGroup->Content(), Achievements::OfLevel(level),
                [](HistoryTaskItem& item, const m_achieve_Info* row) { item.SetData(row); });
}

void UIHistoryTaskPanel::OnToggleChange(int index) {
  level = index;
  UpdateUI();
  // Done for a new tab only; a claim goes through UpdateUI() alone and does not set the scroll
  // position.
  itemGroup->SetVerticalPosition(1);
}

void UIHistoryTaskPanel::Get() {
  if (!Achievements::ClaimAll()) UIManager::ShowMessage("没有奖励可领取");
  UpdateUI();
}

}  // namespace qingya
