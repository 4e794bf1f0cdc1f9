/*
 * Runs the draw shop: tabs choose a tier, the shelf shows its stock, and a draw picks one of the
 * items and hands it to DrawShop::Award(). A paid draw goes from DrawPrize() through StartDraw(),
 * whose timer lights slot after slot, to DrawEnd(). A video draw goes through Reveal() and its
 * reel to the same end. The item is chosen before either show begins and stays in prize until
 * DrawEnd() hands it over; while it is set, the timed restock waits, and quitting the game pays it
 * out.
 */
#include "meta/screens/UISystemShop.h"

#include "data/records/GuideData.h"
#include "data/records/HistoryData.h"
#include "data/records/PlayerRecords.h"
#include "data/records/ShopRecords.h"
#include "data/tables/GrowthRows.h"
#include "data/tables/ItemRows.h"
#include "data/tables/StaticData.h"
#include "engine/system/Application.h"
#include "framework/RandomExtension.h"
#include "life/screens/CurrencyItem.h"
#include "life/screens/UILotteryPopup.h"
#include "life/screens/UIMainPanel.h"
#include "life/screens/UISwitch.h"
#include "meta/DrawShop.h"
#include "meta/screens/CurrencyOfferPopup.h"
#include "meta/screens/SwellingTabs.h"
#include "meta/screens/UISystemShopItem.h"
#include "platform/AudioManager.h"
#include "platform/SDKManager.h"

namespace qingya {
namespace {

constexpr int kLightSteps = 25;
// 25 steps of 0.1 seconds let the light run for about 2.5 seconds.
constexpr float kLightStepSeconds = 0.1f;
constexpr float kProgressSeconds = 0.25f;

std::string LockText() {
  const auto* realm = StaticData::GetInfo<LevelInfo_Info>(HistoryDataManager::Data().maxRoleLevel);
  return fmt::format("1、抽取已解锁境界一定次数后解锁\n2、轮回中已达到过此境界后解锁\n（当前最高境界：{}）",
                     realm ? realm->Name : "无");
}

/// Slots beyond the end of the list are emptied.
template <class Slot>
void FillSlots(const std::vector<Ref<Slot>>& slots, GameItemList items) {
  // The list is a copy, so cutting or padding it leaves the caller's alone: 3 items for 5 slots
  // gain two null entries.
  items.resize(slots.size());
  for (std::size_t i = 0; i < slots.size(); ++i) slots[i]->SetData(items[i]);
}

}  // namespace

QINGYA_COMPONENT(UISystemShop);

void UISystemShop::Load(LayoutReader& in) {
  FramedScreen::Load(in);
  QINGYA_FIND(in, draw, advancedDraw, refresh, drawControls, lockNotice, progressGo, progress, shade,
              progressText, lockDes, time, atmaPrice, knapsackGroup, shopItemList, toggleArray);
  fullProgress = progress->Size();
  // The bar starts empty, so its first resize grows from zero; the full width must be saved before
  // this.
  progress->SetWidth(0);
}

void UISystemShop::OnCreate() {
  FramedScreen::OnCreate();
  Application::Instance().onQuit.Add(Bind(this, &UISystemShop::PayBeforeQuit));
  draw->onClick.Add(Bind(this, &UISystemShop::DrawPrize));
  advancedDraw->onClick.Add(Bind(this, &UISystemShop::AdvancedDraw));
  refresh->onClick.Add(Bind(this, &UISystemShop::RefreshShop));
  for (int i = 0; i < std::ssize(toggleArray); ++i) {
    toggleArray[i]->InitIndex(i, Bind(this, &UISystemShop::ToggleChanage));
  }
}

void UISystemShop::OnStart() {
  SDKManager::TrackOnce("guide", "enter_draw");
  EventSystem::Broadcast(Const::Event_ShopGuide, static_cast<int>(GuideType::ShopGuide));
}

void UISystemShop::AddEventListners() {
  EventSystem::Register(Const::Event_SystemKnapsackChanage, Bind(this, &UISystemShop::UpdateBackpack));
}

void UISystemShop::RemoveEventListners() {
  EventSystem::Cancel(Const::Event_SystemKnapsackChanage, Bind(this, &UISystemShop::UpdateBackpack));
}

void UISystemShop::Show() {
  UIBase::Show();
  if (DrawShop::SecondsToRestock() == 0 && !prize) DrawShop::Restock();
  // Tiers count from 1 and tabs from 0, so tier 3 is tab 2. The cap keeps a tier beyond the tabs
  // from indexing past the last one.
  const int tier = std::min(DrawShop::FirstShownTier(), static_cast<int>(toggleArray.size()));
  toggleArray[tier - 1]->SetOn(true);
  // The shop opens with wares on show even when no life has ended yet.
  ShowTier(tier, DrawShop::TierInfo(tier) != nullptr);
  lockDes->SetText(LockText());
  UpdateTime();
  CancelTimer(timeTask);
  timeTask = Every(1, Bind(this, &UISystemShop::AutoRefresh));
}

void UISystemShop::Hide() {
  UIBase::Hide();
  CancelTimer(timeTask);
}

void UISystemShop::Close() { UISwitch::ChangeTo<UIMainPanel>(); }

void UISystemShop::ToggleChanage(int index) { ShowTier(index + 1, DrawShop::IsOpen(index + 1)); }

void UISystemShop::ShowTier(int tier, bool isOpen) {
  level = tier;
  isLocked = !isOpen;
  drawControls->SetActive(isOpen);
  lockNotice->SetActive(isLocked);
  UpdateUI();
}

void UISystemShop::UpdateUI() {
  if (!isLocked) {
    FillSlots(shopItemList, DrawShop::Stock(level, SlotCount()));
    UpdateProgress();
  }
  for (const auto& tab : toggleArray) DrawShop::IsOpen(tab->Index() + 1) ? tab->UnLock() : tab->Lock();
  UpdateBackpack();
}

void UISystemShop::UpdateProgress() {
  // UpdateUI() calls this only for an unlocked tier, since the row is read without a check.
  const m_goldfinger_Info& tier = *DrawShop::TierInfo(level);
  atmaPrice->SetNum(tier.Money);
  progressGo->SetActive(DrawShop::IsNewest(level));
  if (!DrawShop::IsNewest(level)) return;

  const int exp = SystemShopDataManager::Data().exp;
  const std::string text = fmt::format("{}/{}", exp, tier.namber);
  // UpdateUI() also runs for other changes, and an unchanged figure must not restart the bar's
  // tween.
  if (text == progressText->GetText()) return;
  progressText->SetText(text);
  // The cast keeps the fraction: 30 of 40 gives 0.75, where whole numbers would give 0. From 40 on
  // the bar is full.
  const float share = exp < tier.namber ? static_cast<float>(exp) / tier.namber : 1;
  Tweens::Kill(progress);
  Tweens::Resize(progress, {share * fullProgress.x, fullProgress.y}, kProgressSeconds);
}

void UISystemShop::UpdateBackpack() { FillSlots(knapsackGroup, SystemShopDataManager::Data().backpackList); }

void UISystemShop::UpdateTime() {
  const int seconds = DrawShop::SecondsToRestock();
  time->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

void UISystemShop::AutoRefresh() {
  // A restock that falls due during a draw waits, and DrawEnd() calls this again to make up for
  // it.
  if (DrawShop::SecondsToRestock() == 0 && !prize) {
    DrawShop::Restock();
    UpdateUI();
  }
  UpdateTime();
}

void UISystemShop::RefreshShop() {
  SDKManager::ShowVideo(VideoType::draw_refresh, Bind(this, [this] {
                          DrawShop::Roll(level, SlotCount());
                          UpdateUI();
                        }));
}

std::vector<int> UISystemShop::GetIndexList() const {
  std::vector<int> stocked;
  for (int i = 0; i < SlotCount(); ++i) {
    if (shopItemList[i]->Info()) stocked.push_back(i);
  }
  return stocked;
}

bool UISystemShop::CanDraw(const std::string& backpackFullMessage) const {
  const bool hasRoom = SystemShopDataManager::GetIsBackpackEmpty();
  if (hasRoom && !GetIndexList().empty()) return true;
  UIManager::ShowMessage(hasRoom ? "暂无可抽取的物品" : backpackFullMessage);
  return false;
}

void UISystemShop::DrawPrize() {
  if (!CanDraw("系统背包位置不足，请先丢弃物品")) return;
  // The price is taken after the checks for room and stock, so a draw that cannot happen costs
  // nothing.
  if (!PlayerDataManager::UseAtma(DrawShop::TierInfo(level)->Money)) {
    return UIManager::ShowAsynPopUp<UIGetSuolPopup>();
  }
  // Started before the exp is added: a running draw has its prize set, which holds back the redraw
  // in AddDrawExp(), while a lone item has been awarded by then and the redraw follows at once.
  StartDraw();
  AddDrawExp();
}

void UISystemShop::StartDraw() {
  const std::vector<int> stocked = GetIndexList();
  const int steps = stocked.size() == 1 ? 1 : kLightSteps;
  // The same slot may come up more than once. The last entry decides the prize, so the light stops
  // on the slot that is awarded.
  for (int step = 0; step < steps; ++step) indexList.push_back(RandomExtension::PickOne(stocked));
  prize = shopItemList[indexList.back()]->Info();
  if (steps == 1) return Select();
  // The timer's count equals the number of queued slots, so the 25th Select() empties the queue
  // and ends the draw.
  Every(kLightStepSeconds, Bind(this, &UISystemShop::Select), kLightSteps);
  shade->SetActive(true);
  AudioManager::Play("deng");
}

void UISystemShop::Select() {
  if (selectItem) selectItem->CancelSelect();
  selectItem = shopItemList[indexList.front()];
  selectItem->Select();
  indexList.pop_front();
  if (indexList.empty()) DrawEnd();
}

void UISystemShop::AdvancedDraw() {
  if (!CanDraw("背包位置不足，请先丢弃物品")) return;
  SDKManager::ShowVideo(VideoType::draw_senior_get, Bind(this, &UISystemShop::Reveal));
}

void UISystemShop::Reveal() {
  GameItemList items;
  for (const int slot : GetIndexList()) items.push_back(shopItemList[slot]->Info());
  // The shelf is read after the video, not at the press, so it is checked again for being empty.
  if (items.empty()) return;
  const int target = Random::Range(0, static_cast<int>(items.size()));
  prize = items[target];
  if (items.size() == 1) return DrawEnd();

  const Action finish = Bind(this, &UISystemShop::DrawEnd);
  UIManager::ShowAsynPopUp<UILotteryPopup>(
      [=](UILotteryPopup& reel) { reel.Init(items, target, finish, false); });
  AddDrawExp();
}

void UISystemShop::DrawEnd() {
  shade->SetActive(false);
  // The exchange clears prize before the award is made, so that the restock check below is free to
  // run and the same prize is not handed over again on quitting.
  DrawShop::Award(level, std::exchange(prize, nullptr));
  UpdateUI();
  AutoRefresh();
}

// The price is gone already.
void UISystemShop::PayBeforeQuit() {
  if (!prize) return;
  DrawEnd();
  SaveManager::Save();
}

void UISystemShop::AddDrawExp() {
  if (DrawShop::AddDrawExp(level)) AudioManager::Play("column");
  // A draw that is still running shows the progress when it ends.
  if (!prize) UpdateUI();
}

}  // namespace qingya
