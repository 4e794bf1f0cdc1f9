/*
 * Runs the weekly rebirth track: it builds a row for each gift step, counts down the week and
 * takes the videos that open the premium side or restart the track. The rows are requested once in
 * OnCreate(), and UpdateUI() later redraws them from the shared track records. While the popup is
 * shown, a timer calls UpdateTime(), which resets the track when the week has run out.
 */
#include "meta/screens/UIRinnePopup.h"

#include "data/records/RewardRecords.h"
#include "data/tables/MetaRows.h"
#include "data/tables/StaticData.h"
#include "meta/screens/UIRinneItem.h"
#include "platform/SDKManager.h"

namespace qingya {
namespace {

constexpr int kPeriodSeconds = 7 * 24 * 60 * 60;
constexpr float kTickSeconds = 0.5f;
constexpr int kVideosForReset = 3;
constexpr int kFeaturedStep = 30;

// Negative once the week is over: 604800 seconds less 604810 elapsed gives -10.
std::int64_t SecondsLeft() { return kPeriodSeconds - RinneDataManager::SecondsSince(&RineeData::openTime); }

}  // namespace

QINGYA_COMPONENT(UIRinnePopup);

void UIRinnePopup::Load(LayoutReader& in) {
  UIBase::Load(in);
  QINGYA_FIND(in, ad, close, reset, time, adText, rinneCount, resetText, hint, group, rinneItem1, rinneItem2);
}

void UIRinnePopup::OnCreate() {
  close->onClick.Add(Bind(this, &UIRinnePopup::Hide));
  ad->onClick.Add(Bind(
      this, [this] { SDKManager::ShowVideo(VideoType::gift, Bind(this, &UIRinnePopup::AddVipProgress)); }));
  reset->onClick.Add(Bind(this, [this] {
    SDKManager::ShowVideo(VideoType::giftReset, Bind(this, &UIRinnePopup::AddResetProgress));
  }));
  CreateRows();
}

void UIRinnePopup::CreateRows() {
  for (const gift_Info* step : StaticData::GetInfoList<gift_Info>()) {
    Loader().LoadObject<UIRinneItem>("UIRinneItem", group, [this, step](UIRinneItem& row) {
      row.SetData(*step);
      awardItem.emplace_back(row);
    });
  }
  // The popup itself displays the premium pair of one step; the free award at index 0 is left out.
  if (const auto* featured = StaticData::GetInfo<gift_Info>(kFeaturedStep)) {
    const GameItemList awards = UIRinneItem::AwardsOf(*featured);
    rinneItem1->SetData(awards[1]);
    rinneItem2->SetData(awards[2]);
  }
}

void UIRinnePopup::Show() {
  UIBase::Show();
  UpdateTime();
  UpdateUI();
  // A second Show() without a Hide() between would otherwise leave two timers running.
  CancelTimer(task);
  task = Every(kTickSeconds, Bind(this, &UIRinnePopup::UpdateTime));
  SDKManager::TrackEvent("guide", "enter_turn_awards");
}

void UIRinnePopup::Hide() {
  UIBase::Hide();
  CancelTimer(task);
}

void UIRinnePopup::UpdateTime() {
  // Zero seconds left still counts as the old week. The seconds are read again for the label,
  // since a reset updates the opening time.
  if (SecondsLeft() < 0) ResetGift();
  time->SetText(TimeUtil::GetSecondToFormat(SecondsLeft(), true, TimeSeparator::Chinese));
}

void UIRinnePopup::UpdateUI() {
  const RineeData& track = RinneDataManager::Data();
  const bool isVip = RinneDataManager::IsVip();
  ad->SetActive(!isVip);
  hint->SetActive(!isVip);
  reset->SetActive(isVip);
  adText->SetText(fmt::format("开启尊享({}/{})", track.vipProgress, RinneDataManager::kVideosForVip));
  resetText->SetText(fmt::format("重置礼包({}/{})", track.resetProgress, kVideosForReset));
  rinneCount->SetText(fmt::format("【第{}次】", track.playCount));
  for (const Ref<UIRinneItem>& row : awardItem) row->UpdateAward();
}

void UIRinnePopup::AddVipProgress() {
  RinneDataManager::AddVIPProgress();
  UpdateUI();
}

void UIRinnePopup::AddResetProgress() {
  RinneDataManager::AddResetProgress();
  // Below 3 the counter is merely redrawn; at 3 the track restarts, and ResetGift() does the
  // redrawing itself.
  RinneDataManager::Data().resetProgress < kVideosForReset ? UpdateUI() : ResetGift();
}

void UIRinnePopup::ResetGift() {
  RinneDataManager::Reset();
  RinneDataManager::UpdateOpenTime();
  UpdateUI();
}

}  // namespace qingya
