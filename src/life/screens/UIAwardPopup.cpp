/*
 * Reveals a list of gained items after a fanfare. Show clears the old items and starts the timer
 * and the turning rays, so Init must come after it to fill the slots. Until the timer fires, the
 * items are hidden and the background takes no click, which keeps a hasty tap from closing the
 * popup.
 */
#include "life/screens/UIAwardPopup.h"

#include "life/screens/AwardItem.h"
#include "platform/AudioManager.h"

namespace qingya {
namespace {

constexpr float kRevealSeconds = 1;
constexpr float kRayTurnSeconds = 24;

}  // namespace

QINGYA_COMPONENT(UIAwardPopup);

void UIAwardPopup::Present(const GameItemList& awardList) {
  // The list is captured by value, as the popup opens after this returns.
  UIManager::ShowAsynPopUp<UIAwardPopup>([awardList](UIAwardPopup& popup) { popup.Init(awardList); });
}

void UIAwardPopup::Load(LayoutReader& in) {
  UIBase::Load(in);
  QINGYA_FIND(in, bg, hint, awardItemGroup, rays);
}

void UIAwardPopup::OnCreate() { bg->onClick.Add(Bind(this, &UIAwardPopup::Hide)); }

void UIAwardPopup::Show() {
  UIBase::Show();
  Init(GameItemList{});
  AudioManager::Play("gxhd");
  SetRevealed(false);
  // A timer left from an earlier showing would reveal the new items too soon.
  CancelTimer(reveal);
  reveal = After(kRevealSeconds, Bind(this, [this] { SetRevealed(true); }));

  Tweens::Kill(rays);
  rays->SetRotation(0);
  // One turn in 24 seconds is 15 degrees a second; the linear ease keeps the joint between two
  // turns from showing.
  Tweens::Rotate(rays, -360, kRayTurnSeconds).SetEase(Ease::Linear).SetLoops(Tween::kForever);
}

void UIAwardPopup::SetRevealed(bool isRevealed) {
  bg->SetInteractable(isRevealed);
  awardItemGroup->SetActive(isRevealed);
  hint->SetActive(isRevealed);
}

void UIAwardPopup::Init(const GameItemList& awardList) {
  itemList.Show(awardItemGroup, awardList,
                [](AwardItem& slot, const GameItemPtr& item) { slot.SetData(item); });
}

void UIAwardPopup::Hide() {
  // The turn repeats forever, so it has to be stopped by hand.
  Tweens::Kill(rays);
  for (const Ref<AwardItem>& slot : itemList.Rows()) slot->CleanInfo();
  UIBase::Hide();
}

}  // namespace qingya
