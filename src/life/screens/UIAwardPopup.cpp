#include "life/screens/UIAwardPopup.h"

#include "life/screens/AwardItem.h"
#include "platform/AudioManager.h"

namespace qingya {
namespace {

constexpr float kRevealSeconds = 1;
constexpr float kRayTurnSeconds = 24;

}  // namespace

QINGYA_COMPONENT(UIAwardPopup);

void UIAwardPopup::Present(GameItemList awardList) {
  UIManager::ShowAsynPopUp<UIAwardPopup>([awardList](UIAwardPopup& popup) { popup.Init(awardList); });
}

void UIAwardPopup::Load(LayoutReader& in) {
  UIBase::Load(in);
  QINGYA_FIND(in, bg, hint, awardItemGroup, rays);
}

void UIAwardPopup::OnCreate() { bg->onClick.Add(Bind(this, &UIAwardPopup::Hide)); }

void UIAwardPopup::Show() {
  UIBase::Show();
  // Slots still on their way belong to the opening before this one.
  Loader().Clear();
  for (const Ref<AwardItem>& slot : itemList) slot->SetActive(false);
  AudioManager::Play("gxhd");
  SetRevealed(false);
  CancelTimer(reveal);
  reveal = After(kRevealSeconds, Bind(this, [this] { SetRevealed(true); }));

  Tweens::Kill(rays);
  rays->SetRotation(0);
  Tweens::Rotate(rays, -360, kRayTurnSeconds).SetEase(Ease::Linear).SetLoops(Tween::kForever);
}

void UIAwardPopup::SetRevealed(bool isRevealed) {
  bg->SetInteractable(isRevealed);
  awardItemGroup->SetActive(isRevealed);
  hint->SetActive(isRevealed);
}

void UIAwardPopup::Init(const GameItemList& awardList) {
  for (std::size_t i = 0; i < awardList.size(); ++i) {
    if (i < itemList.size()) {
      itemList[i]->SetData(awardList[i]);
      itemList[i]->SetActive(true);
      continue;
    }
    Loader().LoadObject<AwardItem>("AwardItem", awardItemGroup, [this, item = awardList[i]](AwardItem& slot) {
      slot.SetData(item);
      itemList.emplace_back(slot);
    });
  }
}

void UIAwardPopup::Hide() {
  Tweens::Kill(rays);
  for (const Ref<AwardItem>& slot : itemList) slot->CleanInfo();
  UIBase::Hide();
}

}  // namespace qingya
