/*
 * Fills the secret realm list and keeps one card selected, whose row supplies the texts, pictures,
 * awards and affixes beside it. Show refreshes the cooldown, builds the cards and slides them in.
 * Filling a card may also select it, and a tap on another moves the selection. While the free
 * challenge is cooling down, a timer calls UpdateTime again and again until the challenge is free
 * or the popup is hidden.
 */
#include "realm/screens/UIExperiencePopup.h"

#include "data/records/ExperienceData.h"
#include "data/records/GameData.h"
#include "data/tables/RealmRows.h"
#include "data/tables/StaticData.h"
#include "framework/FloatExtension.h"
#include "framework/TimeUtil.h"

namespace qingya {
namespace {

constexpr float kFrameStartY = 1334;
constexpr float kSlideSeconds = 0.25f;
constexpr float kCardStaggerSeconds = 0.05f;
constexpr float kTickSeconds = 0.5f;
// Together with kTickSeconds this bounds the countdown: 1200 ticks of 0.5 seconds are 600 seconds.
constexpr int kTicks = 1200;

// Slots beyond the list are switched off, and affixes beyond the slots are not shown.
void ShowAffixes(const std::vector<Ref<UIExpBuffItem>>& slots, const IntList& affixes) {
  for (std::size_t i = 0; i < slots.size(); ++i) {
    slots[i]->SetActive(i < affixes.size());
    if (i < affixes.size()) slots[i]->UpdateInfo(static_cast<BattleAffixType>(affixes[i]));
  }
}

}  // namespace

QINGYA_COMPONENT(UIExperiencePopup);

void UIExperiencePopup::Load(LayoutReader& in) {
  UIBase::Load(in);
  QINGYA_FIND(in, title, bg, fightingText, recommend, enemyLevel, time, close, frame, btnGroup, awardGroup,
              equipBuffGroup, enemyUpGroup);
}

void UIExperiencePopup::OnCreate() { close->onClick.Add(Bind(this, &UIExperiencePopup::Hide)); }

void UIExperiencePopup::Show() {
  UIBase::Show();
  fightingText->SetText(FloatExtension::ToInt32(GameDataManager::GetBattlePower()));
  UpdateTime();
  itemList.Show(btnGroup, StaticData::GetInfoList<experience_Info>(),
                [this](UIExperienceItem& card, const experience_Info* info) { FillCard(card, *info); });
  SlideIn();
}

void UIExperiencePopup::Hide() {
  UIBase::Hide();
  CancelTimer(timeTask);
}

void UIExperiencePopup::SlideIn() {
  Tweens::Kill(frame);
  frame->SetY(kFrameStartY);
  Tweens::MoveY(frame, 0, kSlideSeconds).SetEase(Ease::Linear);
  // The first card waits for the frame to arrive, at 0.25 seconds, and the following ones start at
  // 0.30, 0.35 and so on.
  float delay = kSlideSeconds;
  for (const Ref<UIExperienceItem>& card : itemList.Rows()) {
    card->SlideIn(delay);
    delay += kCardStaggerSeconds;
  }
}

void UIExperiencePopup::FillCard(UIExperienceItem& card, const experience_Info& info) {
  card.Init(info, Bind(this, &UIExperiencePopup::SelectItem));
  // The first card filled becomes the selection. If the selected card is filled again, its details
  // are shown again from the new row.
  if (!selectItem) selectItem = card;
  if (selectItem.Get() == &card) ShowSelection();
}

void UIExperiencePopup::SelectItem(UIExperienceItem& card) {
  // Without this check a tap on the selected card would unselect it and load its pictures anew.
  if (selectItem.Get() == &card) return;
  selectItem->UnSelect();
  selectItem = card;
  ShowSelection();
}

void UIExperiencePopup::ShowSelection() {
  const experience_Info& info = selectItem->Info();
  selectItem->Select();
  recommend->SetText(selectItem->Terms().battle);
  enemyLevel->SetText(fmt::format("（境界：{})", selectItem->Terms().levelName));
  Loader().SetImageIcon(title, info.NameIcom);
  Loader().SetImageIcon(bg, info.BG);
  for (std::size_t i = 0; i < awardGroup.size(); ++i) {
    awardGroup[i]->SetActive(i < info.Award.size());
    if (i < info.Award.size()) awardGroup[i]->Init(info.Award[i]);
  }
  ShowAffixes(equipBuffGroup, info.equip_affix);
  ShowAffixes(enemyUpGroup, info.monster_affix);
}

void UIExperiencePopup::UpdateTime() {
  ExperienceDataManager::UpdateCount();
  const bool isFree = ExperienceDataManager::IsChallenge();
  time->SetActive(!isFree);
  for (const Ref<UIExperienceItem>& card : itemList.Rows()) card->UpdateVideoMark();
  if (isFree) return CancelTimer(timeTask);

  // The timer calls this same method, so it may be started only when none is held.
  if (!timeTask) timeTask = Every(kTickSeconds, Bind(this, &UIExperiencePopup::UpdateTime), kTicks);
  const std::int64_t freeAt = ExperienceDataManager::Data().time + ExperienceDataManager::kCooldownSeconds;
  time->SetText(TimeUtil::GetSecondStrings(freeAt - TimeUtil::GetTimeStamp()) + "后\n免费挑战");
}

}  // namespace qingya
