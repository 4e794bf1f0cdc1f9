/*
 * Shows the award that `Init` fetches, one item to a slot, and plays the opening clip while the
 * items and the close button wait to fade in. The spoils stay in `award` until `Hide`, which turns
 * them into offers.
 */
#include "battle/screens/UISettlementPopup.h"

#include "framework/SkeletonAnimExtension.h"
#include "life/screens/AwardItem.h"
#include "life/screens/UIEquipInfoPopup.h"
#include "platform/AudioManager.h"
#include "realm/screens/UIExperienceBless.h"

namespace qingya {
namespace {

constexpr float kItemsDelaySeconds = 0.7f;
// The items are fully visible at 0.7 + 0.25 = 0.95 seconds, just before the button starts to
// appear.
constexpr float kCloseDelaySeconds = 1;
constexpr float kFadeSeconds = 0.25f;

void FadeInAfter(float seconds, Node& node) {
  node.SetActive(false);
  After(seconds, Bind(&node, [&node] {
          node.SetActive(true);
          node.SetAlpha(0);
          Tweens::Fade(node, 1, kFadeSeconds);
        }));
}

}  // namespace

QINGYA_COMPONENT(UISettlementPopup);

void UISettlementPopup::Load(LayoutReader& in) {
  UIBase::Load(in);
  QINGYA_FIND(in, close, awardItemGroup, anim, itemList);
}

void UISettlementPopup::OnCreate() { close->onClick.Add(Bind(this, &UISettlementPopup::Hide)); }

void UISettlementPopup::Show() {
  UIBase::Show();
  SkeletonAnimExtension::PlayAnim(*anim, "animation", false);
  AudioManager::Play("gxhd");
  FadeInAfter(kItemsDelaySeconds, *awardItemGroup);
  FadeInAfter(kCloseDelaySeconds, close->GetNode());
}

void UISettlementPopup::Init(bool isExperience, int difficulty) {
  award = isExperience ? BattleAward::GetExpAward(difficulty) : BattleAward::GetAward();
  for (std::size_t i = 0; i < itemList.size(); ++i) {
    itemList[i]->SetActive(i < award.items.size());
    if (i >= award.items.size()) continue;
    itemList[i]->SetData(award.items[i]);
    itemList[i]->SetName(true);
  }
}

void UISettlementPopup::Hide() {
  // Emptied before anything else, so that hiding twice cannot make the offers twice.
  const BattleAward shown = std::exchange(award, {});
  UIBase::Hide();
  for (const GameItemPtr& item : shown.items) {
    if (item->IsWearable()) UIEquipInfoPopup::View(item, false, true);
  }
  if (!shown.blessOffer) return;
  // The qualities are copied, because `shown` may be gone by the time the popup has loaded.
  UIManager::ShowAsynPopUp<UIExperienceBless>(
      [qualities = *shown.blessOffer](UIExperienceBless& offer) { offer.Init(qualities); });
}

}  // namespace qingya
