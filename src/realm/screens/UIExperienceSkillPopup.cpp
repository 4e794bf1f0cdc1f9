/*
 * Runs the draw of a realm skill from the reel to the prize. RandomSkill draws first, shows a reel
 * that stops on the drawn target, and gives it an action that opens this popup with the prize.
 * Taking the prize adds the skill and clears the bless count; another draw goes through
 * RandomSkill again.
 */
#include "realm/screens/UIExperienceSkillPopup.h"

#include "data/records/ExperienceData.h"
#include "data/tables/RealmRows.h"
#include "life/GameItemManager.h"
#include "life/screens/UILotteryPopup.h"
#include "platform/SDKManager.h"
#include "realm/RealmDraws.h"
#include "realm/screens/UIExperienceBlessItem.h"

namespace qingya {

QINGYA_COMPONENT(UIExperienceSkillPopup);

void UIExperienceSkillPopup::RandomSkill() {
  if (!SkillLottery::IsDue()) return;
  const SkillLottery lottery = SkillLottery::Draw();
  if (lottery.reel.empty()) return;

  GameItemList items;
  for (const skill_mj_Info* skill : lottery.reel) items.push_back(GameItemManager::ToGameItemData(*skill));
  // Captures the prize's pointer by value, because the local lottery is gone when the reel stops.
  const Action showPrize = [prize = lottery.reel[lottery.target]] {
    UIManager::ShowAsynPopUp<UIExperienceSkillPopup>(
        [prize](UIExperienceSkillPopup& popup) { popup.Init(*prize); });
  };
  // The popup opens asynchronously, so the items, the lottery and the action are copied in and not
  // referenced.
  UIManager::ShowAsynPopUp<UILotteryPopup>([=](UILotteryPopup& reel) {
    reel.Init(items, lottery.target, showPrize, true);
    reel.UpdateQuality(lottery.weights);
  });
}

void UIExperienceSkillPopup::Load(LayoutReader& in) {
  UIBase::Load(in);
  QINGYA_FIND(in, sure, ad, blessItem);
}

void UIExperienceSkillPopup::OnCreate() {
  sure->onClick.Add(Bind(this, &UIExperienceSkillPopup::Sure));
  ad->onClick.Add(Bind(this, &UIExperienceSkillPopup::RandomClick));
}

void UIExperienceSkillPopup::Init(const skill_mj_Info& prize) {
  info = &prize;
  blessItem->UpdateInfo(prize);
}

void UIExperienceSkillPopup::Sure() {
  ExperienceGameDataManager::AddSkill(info->ID);
  // Cleared on acceptance and not at the spin, so a repeated draw meets IsDue with the count still
  // standing.
  ExperienceGameDataManager::CleanBlessCount();
  Hide();
}

void UIExperienceSkillPopup::RandomClick() {
  SDKManager::ShowVideo(VideoType::secret_treasure_again, Bind(this, [this] {
                          RandomSkill();
                          Hide();
                        }));
}

}  // namespace qingya
