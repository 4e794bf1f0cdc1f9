/*
 * Shows the sign-in card and pays the reward that is due. UpdateUI() picks the card from the count
 * of days signed, marks the earlier slots and keeps the due one in today. Sign() pays that slot,
 * advances the count and redraws, which works out today afresh.
 */
#include "meta/screens/UISign.h"

#include "data/records/RewardRecords.h"
#include "data/tables/MetaRows.h"
#include "data/tables/StaticData.h"
#include "life/OneTimeReward.h"
#include "meta/screens/SignItem.h"

namespace qingya {
namespace {

constexpr int kFirstWeekDays = 7;
constexpr int kRepeatingDays = 6;
/// The second day of the first week is signed without a highlight.
constexpr int kUnlitDay = 1;

}  // namespace

QINGYA_COMPONENT(UISign);

void UISign::Load(LayoutReader& in) {
  UIBase::Load(in);
  QINGYA_FIND(in, signGroup, rinneGroup, sign, rinne, sign_Btn, rinneSign, close);
}

void UISign::OnCreate() {
  sign_Btn->onClick.Add(Bind(this, &UISign::Sign));
  rinneSign->onClick.Add(Bind(this, &UISign::Sign));
  for (const Ref<ButtonExt>& button : close) button->onClick.Add(Bind(this, &UISign::Hide));
}

void UISign::Show() {
  UIBase::Show();
  UpdateUI();
}

void UISign::Hide() {
  UIBase::Hide();
  UIManager::Destroy<UISign>();
}

void UISign::UpdateUI() {
  const int signDay = SignDataManager::Data().signDay;
  const bool isFirstWeek = signDay < kFirstWeekDays;
  sign->SetActive(isFirstWeek);
  rinne->SetActive(!isFirstWeek);

  const auto rows = StaticData::GetInfoList<sign_Info>();
  const auto& slots = isFirstWeek ? signGroup : rinneGroup;
  const int firstRow = isFirstWeek ? 0 : kFirstWeekDays;
  // The second card starts at row 7 and repeats every 6 days: with 15 days signed, (15 - 7) % 6 =
  // 2, so slots 0 and 1 show as signed and row 9 is next.
  const int nextSlot = isFirstWeek ? signDay : (signDay - kFirstWeekDays) % kRepeatingDays;
  today = nullptr;
  for (int slot = 0; slot < std::ssize(slots) && firstRow + slot < std::ssize(rows); ++slot) {
    const bool isDue = slot == nextSlot && SignDataManager::IsGet();
    slots[slot]->Init(*rows[firstRow + slot], slot < nextSlot, isDue && signDay != kUnlitDay);
    if (isDue) today = slots[slot];
  }
  (isFirstWeek ? sign_Btn : rinneSign)->SetActive(static_cast<bool>(today));
}

void UISign::Sign() {
  // The day advances only after a successful grant, so a refused one leaves the same reward due.
  if (!today || !OneTimeReward::Grant(AwardSourceType::Sign, today->Reward())) return;
  SignDataManager::AddSignDay();
  UpdateUI();
}

}  // namespace qingya
